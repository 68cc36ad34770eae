/*
 * Runs the settings view and keeps its pairs of on and off buttons in step with the stored user
 * settings. A press goes from a button event to a Settings_Manager handler, through Switch to one
 * setter of the settings model, and back through RefreshButtons, which reads the model again. The
 * view looks after the cancel-subscription button itself, because that follows the VIP status and
 * not a setting.
 */
#include "ui/settings/settings_screen.hpp"

#include "core/data/user_settings.hpp"
#include "core/game.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {

// The refresh at the end does not rely on OnEnable, so a view whose node was already active also
// shows the current VIP state.
void Settings_Info_Holder::Appear() {
  node().SetActive(true);
  parent->SetActive(true);
  CommonAnimations::PopIn(*parent);
  RefreshCancelButton();
}

void Settings_Info_Holder::OnEnable() {
  // Without a ScenarioRunner instance, enabling the view reports no screen display.
  if (ScenarioRunner::Instance) GameAnalytics::TrackScreenDisplay(ScreenType::SETTINGS);
  // Registered with `this` as the key, which OnDisable uses to remove it. The new status passed in
  // is ignored, since the refresh asks the model.
  if (Game::IsReady()) Game::Instance()->VIPModel().VIPStatusChanged.Add(this, [this](bool) { RefreshCancelButton(); });
  RefreshCancelButton();
}

void Settings_Info_Holder::OnDisable() {
  // The listener holds a raw `this`, so it must not stay registered beyond the time the view is
  // enabled.
  if (Game::IsReady()) Game::Instance()->VIPModel().VIPStatusChanged.Remove(this);
}

void Settings_Info_Holder::OnApplicationFocus(bool focused) {
  // Reads the status again on return to the app, so a change made meanwhile shows even if no event
  // arrived. Losing focus changes nothing.
  if (focused) RefreshCancelButton();
}

void Settings_Info_Holder::RefreshCancelButton() {
  // IsReady comes first so that the game instance is not touched before it exists; until then the
  // button stays hidden.
  cancelVIPSubscriptionButtonRoot->SetActive(Game::IsReady() && Game::Instance()->VIPModel().IsVIPActive());
}

// Needs settings_info and all its button references to be set already. It only binds events: the
// first state of the buttons comes from RefreshButtons in OnEnable.
void Settings_Manager::OnCreate() {
  const Settings_Info_Holder& view = *settings_info;
  view.haptics_btn_on->buttonPress.Add(this, &Settings_Manager::OnTurnOnButtonsVibrationButtonClick);
  view.haptics_btn_off->buttonPress.Add(this, &Settings_Manager::OnTurnOffButtonsVibrationButtonClick);
  view.haptics_puzzle_btn_on->buttonPress.Add(this, &Settings_Manager::OnTurnOnPuzzleVibrationButtonClick);
  view.haptics_puzzle_btn_off->buttonPress.Add(this, &Settings_Manager::OnTurnOffPuzzleVibrationButtonClick);
  view.sounds_btn_on->buttonPress.Add(this, &Settings_Manager::OnTurnOnSoundButtonClick);
  view.sounds_btn_off->buttonPress.Add(this, &Settings_Manager::OnTurnOffSoundButtonClick);
  view.music_btn_on->buttonPress.Add(this, &Settings_Manager::OnTurnOnMusicButtonClick);
  view.music_btn_off->buttonPress.Add(this, &Settings_Manager::OnTurnOffMusicButtonClick);
  view.shadows_on->buttonPress.Add(this, &Settings_Manager::OnShadowsOnButtonClick);
  view.shadows_off->buttonPress.Add(this, &Settings_Manager::OnShadowsOffButtonClick);
  view.cancelVIPSubscriptionButton->action.Add(this, &Settings_Manager::OnCancelSubscriptionButtonClick);
}

// Takes the setter as a member pointer so that all the on and off handlers share one path. Turning
// music off passes SetupMusic and false; the refresh then finds music disabled and shows
// music_btn_on.
void Settings_Manager::Switch(void (IUserSettingsModel::*setup)(bool), bool on) {
  (Game::Instance()->UserSettingsModel().*setup)(on);
  // Must follow the setter, because the buttons are drawn from the model's data and not from `on`.
  RefreshButtons();
}

void Settings_Manager::OnTurnOnButtonsVibrationButtonClick() {
  Switch(&IUserSettingsModel::SetupButtonsVibration, true);
}
void Settings_Manager::OnTurnOffButtonsVibrationButtonClick() {
  Switch(&IUserSettingsModel::SetupButtonsVibration, false);
}
void Settings_Manager::OnTurnOnPuzzleVibrationButtonClick() { Switch(&IUserSettingsModel::SetupPuzzleVibration, true); }
void Settings_Manager::OnTurnOffPuzzleVibrationButtonClick() {
  Switch(&IUserSettingsModel::SetupPuzzleVibration, false);
}
void Settings_Manager::OnTurnOnSoundButtonClick() { Switch(&IUserSettingsModel::SetupSounds, true); }
void Settings_Manager::OnTurnOffSoundButtonClick() { Switch(&IUserSettingsModel::SetupSounds, false); }
void Settings_Manager::OnTurnOnMusicButtonClick() { Switch(&IUserSettingsModel::SetupMusic, true); }
void Settings_Manager::OnTurnOffMusicButtonClick() { Switch(&IUserSettingsModel::SetupMusic, false); }
void Settings_Manager::OnShadowsOnButtonClick() { Switch(&IUserSettingsModel::SetupShadows, true); }
void Settings_Manager::OnShadowsOffButtonClick() { Switch(&IUserSettingsModel::SetupShadows, false); }

// Refreshes nothing here: the view hides the button when the VIP status event or a return of focus
// makes it look again.
void Settings_Manager::OnCancelSubscriptionButtonClick() { Game::Instance()->VIPModel().CancelSubscription(); }

void Settings_Manager::RefreshButtons() {
  if (!Game::IsReady()) return;
  // Keeps exactly one button of a pair visible, the one that offers the opposite state: with
  // sounds enabled, only sounds_btn_off is shown.
  const auto show = [](Ref<UI_BUTTON> turnOn, Ref<UI_BUTTON> turnOff, bool isOn) {
    turnOn->node().SetActive(!isOn);
    turnOff->node().SetActive(isOn);
  };
  const IUserSettings& settings = Game::Instance()->UserSettingsModel().Data();
  const Settings_Info_Holder& view = *settings_info;
  show(view.haptics_btn_on, view.haptics_btn_off, settings.IsButtonsHapticsEnabled());
  show(view.haptics_puzzle_btn_on, view.haptics_puzzle_btn_off, settings.IsPuzzleHapticsEnabled());
  show(view.sounds_btn_on, view.sounds_btn_off, settings.AreSoundsEnabled());
  show(view.music_btn_on, view.music_btn_off, settings.IsMusicEnabled());
  show(view.shadows_on, view.shadows_off, settings.AreShadowsEnabled());
}

}  // namespace game
