/*
 * Runs the map's buy-hearts panel and the header button that opens it. Appear() notes whether the
 * play button led here; after a refill, bought or watched, Recheck_After_Buy() uses that to close
 * the transition and load the level, or to stay on the map.
 */
#include "economy/hearts/hearth_panel.hpp"

#include "core/game.hpp"
#include "economy/hearts/hearts_refills.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "engine/widgets/text.hpp"
#include "meta/loader.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/frame/transition.hpp"

namespace game {

void Hearth_Panel::OnEnable() {
  isPanelActive = true;
  GameAnalytics::TrackScreenDisplay(ScreenType::REFILL_HEARTS);
  TooltipManager::TryStop();
  TheHearts().RefillByAdCallbackReceived.Add(this, [this](bool success) {
    if (success) Recheck_After_Buy();
  });
}

void Hearth_Panel::OnDisable() {
  isPanelActive = false;
  if (Game::IsReady()) TheHearts().RefillByAdCallbackReceived.Remove(this);
}

void Hearth_Panel::Appear(bool fromPlay) {
  is_from_play = fromPlay;
  txt_price->SetText(std::to_string(HeartsRefillPrice()));
  ShowOverMap();
}

void Hearth_Panel::Recheck_After_Buy() {
  if (!is_from_play) return;
  Event<>& covered = Transition::Instance->On_Close;
  // Removing the old listener first keeps repeated calls from loading the level more than once per
  // close.
  covered.Remove(this);
  covered.Add(this, [] { TheHearts().FinalizeRefill(); });
  Loader::instance->Close_Transition_Anim_Base();
}

void BuyHeartsPanelController::OnClick() {
  if (TheHearts().GetState() != HeartsState::FULL) buy_heart_panel->Appear(false);
}

}  // namespace game
