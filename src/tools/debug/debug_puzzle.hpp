// The menu scene's debug panel, and its switcher of locations.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Upgrade_Individual_Module;
class UserProfile;

class Debug_Puzzle : public Component {
 public:
  // Tooltips and tutorial reminders hold back while it is set.
  static inline Global<bool> isPanelActive;
  static inline Global<UserProfile*> _userProfile;

  void PanelToggle(bool value);
  void CompleteAllLocationTasks();
  // Free of charge.
  static void UnlockNextUpgrade(Upgrade_Individual_Module& upgrade, bool unlockCustomization);
  static void StartEditor();

 private:
  void OnEnable() override;
  void OnDisable() override { isPanelActive = false; }
};

class Debug_switch_loc : public Component {
 public:
  explicit Debug_switch_loc(Ref<Text> locationName) : location_name(locationName) {}

  void prev_locat() { Select(selected_id - 1); }
  void next_locat() { Select(selected_id + 1); }
  void go_new_loc();

 private:
  void OnCreate() override { Select(0); }
  void Select(int index);

  Ref<Text> location_name;
  int selected_id = 0;
};

}  // namespace game
