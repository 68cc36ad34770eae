// The small components on the home screen's upgrade buttons.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/hints/finger_tap_reminder.hpp"

namespace game {

class Upgrades_Manager;

class Upgrade_Button_Func : public Component {
 public:
  void Toggle_Upgr();

 private:
  void Fetch_Upgrades_Manager();

  Ref<Upgrades_Manager> _manager;
};

// Points at the upgrade button during the first levels, until it is pressed.
class UpgradesReminder : public FingerTapReminder {
 public:
  virtual void Subscription(bool value);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void TurnOffReminder() { SetActivityValue(false, true); }
};

// Covers a previewed location's dots until its customisation has been paid for.
class Button_unlock_customize : public Component {
 public:
  static inline Ref<Button_unlock_customize> Instance;

  static void Toggle(bool value);

 private:
  void OnAttach() override { Instance = this; }
};

}  // namespace game
