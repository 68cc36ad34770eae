// The settings screen: its view, and the manager that ties five switches to the user's settings.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Btn_Controller;
class IUserSettingsModel;
class Panel;
class UI_BUTTON;

class Settings_Info_Holder final : public Component {
 public:
  // Of each pair, the first is shown while the setting is off and switches it on.
  Ref<UI_BUTTON> music_btn_on, music_btn_off;
  Ref<UI_BUTTON> sounds_btn_on, sounds_btn_off;
  Ref<UI_BUTTON> haptics_btn_on, haptics_btn_off;
  Ref<UI_BUTTON> haptics_puzzle_btn_on, haptics_puzzle_btn_off;
  Ref<UI_BUTTON> shadows_on, shadows_off;
  Ref<Btn_Controller> cancelVIPSubscriptionButton;
  Ref<Node> cancelVIPSubscriptionButtonRoot;
  // What pops in.
  Ref<Node> parent;

  void Appear();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void RefreshCancelButton();
};

class Settings_Manager final : public Component {
 public:
  explicit Settings_Manager(Ref<Settings_Info_Holder> view) : settings_info(view) {}

  Ref<Settings_Info_Holder> settings_info;

  void OnTurnOnButtonsVibrationButtonClick();
  void OnTurnOffButtonsVibrationButtonClick();
  void OnTurnOnPuzzleVibrationButtonClick();
  void OnTurnOffPuzzleVibrationButtonClick();
  void OnTurnOnSoundButtonClick();
  void OnTurnOffSoundButtonClick();
  void OnTurnOnMusicButtonClick();
  void OnTurnOffMusicButtonClick();
  void OnShadowsOnButtonClick();
  void OnShadowsOffButtonClick();
  void OnCancelSubscriptionButtonClick();
  void RefreshButtons();

 private:
  void OnCreate() override;
  void OnEnable() override { RefreshButtons(); }
  void Switch(void (IUserSettingsModel::*setup)(bool), bool on);
};

// As a page of the home screen, always shown.
Ref<Settings_Info_Holder> BuildSettingsPage(Node& page);
// As a closeable panel of the puzzle, hidden until its `Show`.
Ref<Panel> BuildSettingsPanel(Node& panels);

}  // namespace game
