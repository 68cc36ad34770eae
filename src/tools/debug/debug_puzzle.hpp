// The menu scene's debug panel, and its switcher of locations.
#pragma once

#include "tools/debug/debug_panel.hpp"

namespace game {

class Upgrade_Individual_Module;
class UserProfile;

class Debug_Puzzle : public DebugPanel {
 public:
  // Tooltips and tutorial reminders hold back while it is set.
  static inline Global<bool> isPanelActive;
  static inline Global<UserProfile*> _userProfile;

  static void Tutorial_Debug_On();
  static void Tutorial_Debug_Off();
  static void Add_boosters_Debug();
  // Flips the switch that the puzzle scene's wallet overlay reads.
  static void ShowResourcesInPuzzle();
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
