// The half of `Camera_Controller` that zooms onto a prop and back.
#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/characters/cast.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/upgrades/upgrade_dot.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/frame/transition.hpp"

namespace game {

namespace {

// Seconds. The rig's move takes 0.5, so the zoom sets in while the rig still has about 0.15 to go.
constexpr float kLeadIn = 0.35f;
constexpr float kPurchaseOvershoot = 0.5f;
constexpr float kCustomizeOvershoot = 0.55f;
constexpr float kCheerTime = 1.75f;
constexpr float kConfettiDelay = 1.3f;

// A purchase calls this after the zoom, a customization before it.
void CountPanelAsOpen() {
  Customization_Manager::isPanelActive = true;
  GameAnalytics::TrackScreenDisplay(ScreenType::CUSTOMIZATION);
}

void OpenPanel(const Upgrade_Individual_Module& upgr) {
  Transition::Instance->BlockInput(false);
  upgr.dedicated_dot->On_Dot_Select();
}

// Without a queue in the scene there is nobody to cheer, and the call does nothing.
void SetCheering(bool cheering) {
  if (!Que_System::Instance) return;
  Que_System::Instance->cheerSeq = cheering;
  Que_System::Instance->Cheer_Seq();
}

}  // namespace

void Camera_Controller::Upgrades_Transition_From_Panel(Ref<Upgrade_Individual_Module> upgr, bool isCustomization) {
  // Read before the view changes, since the transition below overwrites currentType.
  const bool isInPlace = IsUpgradesView(currentType);
  if (!isInPlace) ViewTransitionFunction(ViewTransitionTypes::UPGRADES);
  Transition::Instance->BlockInput(true);

  if (!isCustomization) {
    // Runs at once, while Unlock_This_Item waits until the camera has arrived.
    upgr->Factually_Unlock_Item();
    After(kLeadIn, [this, upgr] { Start_Upgrade_Cam_Sequence(upgr); });
  } else if (isInPlace) {
    Start_Zoom_Customization_Sequence(upgr);
  } else {
    After(kLeadIn, [this, upgr] { Start_Zoom_Customization_Sequence(upgr); });
  }
}

// The zoom, the sound and the unlock follow one another; the panel opens only after the item's own
// timeToWait, and input stays blocked until then.
void Camera_Controller::Start_Upgrade_Cam_Sequence(Ref<Upgrade_Individual_Module> upgr) {
  CloseIn(*upgr, kPurchaseOvershoot).OnComplete(this, [this, upgr] {
    The::Sounds().buy_upgrade.Play();
    upgr->Unlock_This_Item();
    CountPanelAsOpen();
    After(upgr->upgrade_data.timeToWait, [upgr] { OpenPanel(*upgr); });
  });
}

void Camera_Controller::Start_Zoom_Customization_Sequence(Ref<Upgrade_Individual_Module> upgr) {
  CountPanelAsOpen();
  CloseIn(*upgr, kCustomizeOvershoot).OnComplete(this, [upgr] { OpenPanel(*upgr); });
}

// Clears the screen and starts the zoom and the turn together. Both last timeToZoom, so the
// returned turn stands for the whole move and callers hang their next step on its completion.
Tween Camera_Controller::CloseIn(Upgrade_Individual_Module& upgr, float overshoot) {
  Upgrades_Manager& screen = *Upgrades_Manager::Instance;
  // Repeated here because a customization zoom can be started directly, without the blocking done
  // in Upgrades_Transition_From_Panel.
  Transition::Instance->BlockInput(true);
  HeaderControls::ToggleElement(HeaderControls::kLocationProgress, false);
  HoldQueue(true);
  screen.eye_button_on->SetActive(false);
  screen.Hide_Upgrade_UI();
  screen.Hide_All_Dots();

  const Upgrade_Individual_Data& data = upgr.upgrade_data;
  // OutBack runs past its target and comes back, so a larger overshoot swings further: 0.55 for
  // customizing against 0.5 for a purchase.
  ZoomTo(data.fovUpgr, data.timeToZoom).Ease(ease::OutBack{overshoot});
  return tween::RotateLocal(node(), data.rotUpgr, data.timeToZoom).Ease(ease::OutBack{overshoot});
}

void Camera_Controller::End_Upgrade_Cam_Sequence(float timeZoom) {
  Customization_Manager::isPanelActive = false;
  // Nothing may open from the header now: the upgrades panel is about to come back.
  Transition::Instance->BlockInput(true);
  // show_cheer is left set, because the wait after the zoom and CloseCheer read it again. isCustom
  // is spent at once, so the confetti comes once per request.
  if (show_cheer) SetCheering(true);
  if (std::exchange(isCustom, false)) Confetti_Main_Char();

  ZoomTo(defFow, timeZoom).Ease(ease::InOutSine);
  tween::RotateLocal(node(), defRot, timeZoom).Ease(ease::InOutSine).OnComplete(this, [this] {
    // With a cheer the interface returns 1.75 seconds after the camera is back; otherwise the
    // delay is zero.
    After(show_cheer ? kCheerTime : 0, [this] { FinishCloseUp(); });
  });
}

void Camera_Controller::FinishCloseUp() {
  Upgrades_Manager& screen = *Upgrades_Manager::Instance;
  Transition::Instance->BlockInput(false);
  // A preview skips the progress check, the choice of what to reopen and the red dot, but still
  // gets its dots and interface back.
  if (!_isPreview) {
    screen.locationProgressBar->CheckCompletedCondition();
    // Spending the flag here sends the next close-up back to the panel unless it is set again.
    if (std::exchange(is_dot_customize, false)) {
      screen.buttons_play_and_tasks->SetActive(true);
    } else {
      screen.Toggle_Upgrades_Panel(true);
    }
    screen.Check_Red_Dot_Condition();
  }
  CloseCheer();
  screen.Show_All_Dots();
  screen.Show_Upgrade_UI();
  screen.eye_button_on->SetActive(true);
  // Stays hidden while the in-app panel is open.
  HeaderControls::ToggleElement(HeaderControls::kLocationProgress, !InApp_Panel::isPanelActive);
  Cam_End_Sequence();
}

void Camera_Controller::CloseCheer() {
  HoldQueue(false);
  // The queue is released in either case, but cheering is switched off only if it had been asked
  // for.
  if (std::exchange(show_cheer, false)) SetCheering(false);
}

void Camera_Controller::Confetti_Main_Char() {
  if (!Main_Char_Identity::Instance) return;
  Main_Char_Identity::Play("confetti");
  After(kConfettiDelay, [] {
    The::Sounds().confetti.Play();
    Main_Char_Identity::Instance->BurstConfetti();
  });
}

}  // namespace game
