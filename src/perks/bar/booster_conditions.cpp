/*
 * Decides whether a press on a booster or on the backpack may go on. The booster check has side
 * effects when it refuses, as it may start a tooltip or open the shop, so ask it only for a real
 * press. It spends neither charges nor coins itself.
 */
#include "perks/bar/booster_conditions.hpp"

#include "board/belt/tiles_belt.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tutorial/tooltips/btn_tooltip_call.hpp"

namespace game {
namespace {

// A missing belt counts as an empty one.
bool HasNothingToActOn(BoosterType type) {
  return type != BoosterType::SHUFFLE && (!TilesBelt::instance || TilesBelt::instance->GetTilesCountInBelt() == 0);
}

void Explain(Ref<Btn_Tooltip_Call> tip) {
  if (tip) tip->StartTooltip();
}

}  // namespace

bool Condition_NoBoosterInAction::IsValid() { return !BoostersController::InAction(); }

bool Condition_Backpack::IsValid() { return !BoostersController::InAction(); }

bool Condition_Booster_EnoughMoney::IsValid() {
  const auto booster = Boosters_Currency::GetBoosterByType(_parts.booster->type);
  if (!booster) return false;
  if (HasNothingToActOn(booster->type)) {
    Explain(_parts.tip2);
    return false;
  }

  const bool mayBuy = Booster_label::canPurchaseBoosters;
  // With no charges, a price of 100 and 50 coins, the shop opens if it can and tip1 shows if not.
  // With buying off the answer is tip3, however many coins there are.
  if (booster->IsEnough() || (mayBuy && Wallet().IsEnough(ResourceType::Coin, booster->Price()))) return true;
  if (mayBuy && InApp_Panel::Instance && InApp_Panel::CanOpen()) {
    InApp_Panel::Instance->OpenInApp(false);
  } else {
    Explain(mayBuy ? _parts.tip1 : _parts.tip3);
  }
  return false;
}

}  // namespace game
