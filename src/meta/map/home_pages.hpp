// Small helpers for the home screen's pages.
#pragma once

#include "core/prelude.hpp"

namespace engine {
class PageSnap;
}

namespace game {

// Dims the location behind the settings and the map as they slide in.
class Scroll_Overlay_Manager : public Component {
 public:
  static inline Ref<Scroll_Overlay_Manager> Instance;
  static constexpr int kSettingsPage = 2;
  static constexpr int kMapPage = 3;

  Scroll_Overlay_Manager(Ref<Image> settingsOverlay, Ref<Image> mapOverlay)
      : settings_overlay(settingsOverlay), tasks_overlay(mapOverlay) {}

  void On_Selecting();
  void On_Center(int page);
  void Toggle_Settings(bool value);
  void Toggle_Map(bool value);

 private:
  void OnCreate() override { Instance = this; }

  Ref<Image> settings_overlay;
  Ref<Image> tasks_overlay;
};

// Switches its targets once a paged scroll view has had time to settle on another page.
class Delayed_Turner : public Component {
 public:
  void Set_Old_Scroll();
  void Toggle(bool value);

  Ref<PageSnap> scroll;
  Refs<Node> targets;
  float delay = 0;
  // Switching off does not wait.
  bool only_on = false;
  // Raised when the targets have been switched on.
  Event<> buttonPress;

 private:
  bool IsScrollShown() const;
  void Switch(bool value);

  int old_Scroll = 0;
};

// Shows one of two trial cut-scenes for a while.
class Cutscene_Tester : public Component {
 public:
  void Start_Cut1() { Show(cut1, whait_to_hide_time_cut1); }
  void Start_Cut2() { Show(cut2, whait_to_hide_time_cut2); }

  Ref<Node> cut1;
  Ref<Node> cut2;
  float whait_to_hide_time_cut1 = 3;
  float whait_to_hide_time_cut2 = 3;

 private:
  void Show(Ref<Node> cut, float seconds);
};

}  // namespace game
