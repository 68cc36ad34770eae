/*
 * Shows the refill price on each opening and lets one decision through per opening: OnEnable
 * resets the flag, and either Decide or the start of the closing animation sets it.
 */
#include "economy/hearts/panel_buy_hearts.hpp"

#include "economy/hearts/hearts_refills.hpp"
#include "engine/widgets/text.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "ui/panels/panel_animation.hpp"

namespace game {

void Panel_BuyHearts::OnEnable() {
  GameAnalytics::TrackScreenDisplay(ScreenType::REFILL_HEARTS);
  _decided = false;
  _refill_Price->SetText(std::to_string(HeartsRefillPrice()));
  Panel_Extended::OnEnable();
}

void Panel_BuyHearts::Dismiss() {
  if (!Decide()) return;
  Open(std::exchange(returnTo, nullptr));
  Close();
}

// Going inactive and active again runs OnEnable, which clears the decision and refreshes the
// price.
void Panel_BuyHearts::Reopen() {
  node().SetActive(false);
  node().SetActive(true);
}

void Panel_BuyHearts::OpenAnimation() { _animationProvider->OpenAnimation(); }

void Panel_BuyHearts::CloseAnimation() {
  _decided = true;
  _animationProvider->CloseAnimation();
}

}  // namespace game
