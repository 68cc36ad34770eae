// The map screen's top bar, whose elements can be lifted above panels, hidden or punched. Safe to call without one.
#pragma once

#include "core/prelude.hpp"

namespace game {

class HeaderControls final : public Component {
 public:
  static inline Ref<HeaderControls> instance;
  static constexpr int kCoins = 0;
  static constexpr int kHearts = 1;
  static constexpr int kGems = 2;
  static constexpr int kLocationProgress = 3;

  Refs<Node> elements;

  static void Shift(int toLayer);
  static void Shift_Specific(int toLayer, int id);
  static void Reset();
  static void ToggleElement(int index, bool value);
  static bool CheckToggleElement(int index);
  static void Disable_Functionality();
  // For good: `Reset` does not undo it.
  static void ForceDisableAllFunctionality();
  static int GetOrigin();
  void PunchScaleElement(int index);

 private:
  void OnCreate() override { instance = this; }
  static Ref<Node> Element(int index);
  static Refs<Canvas> Canvases();

  bool _touchRemoved = false;
};

// Four empty elements, each with its own canvas, for their owners to fill: three pills in a row, and a wide one below.
Ref<HeaderControls> BuildTopBar(Node& safeArea);

}  // namespace game
