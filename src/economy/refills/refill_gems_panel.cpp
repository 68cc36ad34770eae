/*
 * Shows the need-gems panel over the map and decides where its play button leads. A press ends in
 * one of three ways: a tutorial tooltip, the hearts panel when no heart is left, or the curtain
 * closing and the puzzle scene loading behind it.
 */
#include "economy/refills/refill_gems_panel.hpp"

#include "audio/the.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/game.hpp"
#include "economy/hearts/hearth_panel.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "level/master/master_mode.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/buttons/condition.hpp"
#include "ui/frame/transition.hpp"

namespace game {

void RefillGems_Panel::OnEnable() {
  // Follows the node's enabling and disabling, so the flag is right however the panel gets hidden.
  isPanelActive = true;
  GameAnalytics::TrackScreenDisplay(ScreenType::GEMS);
  TooltipManager::TryStop();
}

void RefillGems_Panel::OnDisable() { isPanelActive = false; }

void RefillGems_Panel::Appear() {
  ShowOverMap();
  The::Sounds().gemScreenPopup.Play();
}

void RefillGems_Panel::TryToCallAppear() {
  if (!MasterMode::IsMasterMode()) Appear();
}

void RefillGems_Btn::On_Click() {
  if (tutorialCondition && !tutorialCondition->IsValid()) {
    TooltipManager::TryStart(TooltipType::TUTORIAL_UPGRADE, refil_panel->play_btn);
    return;
  }
  if (TheHearts().Hearts() <= 0) {
    // Hidden first, or it would bring the map's buttons back from under the next panel.
    refil_panel->HandOverTo(*buy_heart_panel);
    refil_panel->Hide();
    buy_heart_panel->Appear(false);
    return;
  }
  On_Haves_Hearts();
  Event<>& covered = Transition::Instance->On_Close;
  // Removed before it is added, so a second press while the curtain closes does not load the scene
  // twice.
  covered.Remove(this);
  covered.Add(this, [] { Game::Instance()->ScenesSystem().LoadSceneAsync(Scene::Puzzle, true); });
}

void RefillGems_Btn::OnDisable() {
  // Without this, a curtain closed later for another reason would still load the puzzle. The
  // transition may already be gone by then.
  if (Transition::Instance) Transition::Instance->On_Close.Remove(this);
}

}  // namespace game
