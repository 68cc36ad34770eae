/*
 * Keeps a booster button's badge in step with the booster's charges, and holds the button's touch
 * and sorting switches. An update that goes through shows exactly one of the two badges, the price
 * or the charges.
 */
#include "perks/bar/booster_label.hpp"

#include <algorithm>

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {
namespace {

// 99 gives "99", 100 gives "99+" and a negative count gives "0".
std::string BadgeText(int charges) {
  constexpr int kMostThatFit = 99;
  return std::to_string(std::clamp(charges, 0, kMostThatFit)) + (charges > kMostThatFit ? "+" : "");
}

}  // namespace

void Booster_label::CanPurchaseBoostersOnLevel(int /*level*/) {
  // Redraws nothing: the badges follow at their next update.
  canPurchaseBoosters = !TutorialMaster::IsBoosterTutorial();
}

void Booster_label::UpdateState(bool refresh) {
  const auto booster = Boosters_Currency::GetBoosterByType(type);
  // An unknown booster leaves the badge as it was.
  if (!booster) return;
  const bool showsPrice = !booster->IsEnough() && canPurchaseBoosters;
  if (!showsPrice && !refresh) return;
  _label_price->SetActive(showsPrice);
  _label_charges->SetActive(!showsPrice);
  _label_charges->GetInChildren<Text>()->SetText(BadgeText(booster->charges));
}

void Booster_label::SetRaycast(bool on) { canvas->takesTouch = on; }

void Booster_label::SetTrigger(bool on) { node().Get<PointerTarget>()->SetEnabled(on); }

void Booster_label::CanvasLayerToggle(bool overrideSorting) { canvas->overrideSorting = overrideSorting; }

}  // namespace game
