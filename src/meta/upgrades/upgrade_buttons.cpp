/*
 * Opens the upgrades panel on a press, runs the reminder on the upgrade button and switches the
 * upgrade dots. The reminder is set up when it is enabled with the game ready: it either disables
 * itself or listens to the button, whose press turns it off.
 */
#include "meta/upgrades/upgrade_buttons.hpp"

#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {

void Upgrade_Button_Func::Toggle_Upgr() {
  Fetch_Upgrades_Manager();
  // The states are rechecked before the panel opens, so that it does not appear with old ones.
  _manager->Recheck_All_UI_States();
  Camera_Controller::Instance->ViewTransitionFunction(ViewTransitionTypes::UPGRADES);
  _manager->Toggle_Upgrades_Panel(true);
}

void Upgrade_Button_Func::Fetch_Upgrades_Manager() { _manager = Upgrades_Manager::Instance; }

void UpgradesReminder::OnEnable() {
  if (Game::IsReady()) Init();
}

void UpgradesReminder::OnDisable() {
  if (GetActivityValue()) Subscription(false);
}

void UpgradesReminder::Init() {
  const int levelNumber = Game::Instance()->Data().Profile().CurrentLevel() + 1;
  const int lastLevel = Game::Instance()->Settings().Remote().TapReminderUpgradesLastLevel();
  // With a last level of 10, a CurrentLevel() of 9 gives 10 and keeps the reminder; 10 gives 11
  // and disables it before anything is subscribed.
  if (Tutorial_Upgrades::IsUpgradeTutorialLevel() || levelNumber > lastLevel) {
    SetEnabled(false);
    return;
  }
  Subscription(true);
  SetActivityValue(true, false);
}

void UpgradesReminder::Subscription(bool value) {
  const Ref<Btn_Controller> button = GetController();
  if (!button) return;
  // Removing first in both cases keeps repeated enabling from adding the handler twice.
  button->action.Remove(this);
  if (value) {
    button->action.Add(this, &UpgradesReminder::TurnOffReminder);
  } else {
    SetActivityValue(false, false);
  }
}

void Button_unlock_customize::Toggle(bool value) {
  const Ref<Upgrades_Manager> manager = Upgrades_Manager::Instance;
  // Without a manager the call does nothing.
  if (manager) value ? manager->Show_All_Dots() : manager->Hide_All_Dots();
}

}  // namespace game
