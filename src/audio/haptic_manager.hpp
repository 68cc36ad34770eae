// Haptic pulses, gated by the player's two switches: one for buttons, one for the puzzle.
#pragma once

#include "core/prelude.hpp"

namespace game {

// The device has one kind of pulse, so the strength changes nothing.
struct HapticManager {
  static constexpr int PuzzleHapticsStrenght = 0;

  static void Haptics(int strength);
  static void TryStartPuzzleHaptics();
  static void Vibrate(int strength);
};

// Adds a pulse to the button on its node.
class Haptics_Button : public Component {
 public:
  void Do_Haptics(int strength) { HapticManager::Haptics(strength); }

  bool is_footer_btn = false;
  bool is_ui_btn = false;
  bool is_btn_controller = false;
  int haptics_Strength = 0;

 private:
  void OnCreate() override;
};

}  // namespace game
