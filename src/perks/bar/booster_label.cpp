#include "perks/bar/booster_label.hpp"

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {

void Booster_label::CanPurchaseBoostersOnLevel(int /*level*/) {
  canPurchaseBoosters = !TutorialMaster::IsBoosterTutorial();
}

void Booster_label::UpdateState(bool refresh) {
  const auto booster = Boosters_Currency::GetBoosterByType(type);
  if (!booster) return;
  const bool showsPrice = !booster->IsEnough() && canPurchaseBoosters;
  if (!showsPrice && !refresh) return;
  _label_price->SetActive(showsPrice);
  _label_charges->SetActive(!showsPrice);
  _label_charges->GetInChildren<Text>()->SetText(std::to_string(std::max(0, booster->charges)));
}

void Booster_label::SetRaycast(bool on) { canvas->takesTouch = on; }

void Booster_label::SetTrigger(bool on) { node().Get<PointerTarget>()->SetEnabled(on); }

void Booster_label::CanvasLayerToggle(bool overrideSorting) { canvas->overrideSorting = overrideSorting; }

}  // namespace game
