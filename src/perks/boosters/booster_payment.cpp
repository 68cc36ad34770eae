/*
 * Settles a booster use with a held charge or else with coins, and logs paid and free uses alike
 * as a change of -1.
 */
#include "perks/boosters/booster_payment.hpp"

#include "audio/the.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/boosters/boosters_currency.hpp"

namespace game {

bool PayForBooster(BoosterType type) {
  const auto booster = Boosters_Currency::GetBoosterByType(type);
  if (!booster) return false;

  int paid = 0;
  if (booster->IsEnough()) {
    Boosters_Currency::UseBooster(type);
  } else {
    paid = booster->Price();
    // A refusal by the wallet returns before the sound and the tracking, so a failed purchase
    // leaves no record. A use covered by a charge is logged with 0 paid.
    if (!Wallet().TryRemove(ResourceType::Coin, paid, ResourceFlow::BOOSTER_PANEL)) return false;
    The::Sounds().buy_with_coins.Play();
  }
  GameAnalytics::TrackResourceMovement(type, ResourceFlow::BOOSTER_PANEL, paid, -1);
  return true;
}

void ReportFreeBooster(BoosterType type) {
  GameAnalytics::TrackResourceMovement(type, ResourceFlow::BOOSTER_PERK_BAG, 0, -1);
}

}  // namespace game
