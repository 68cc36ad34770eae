// Fills the open backpack's rows, and closes it on a touch outside.
#pragma once

#include "core/prelude.hpp"

namespace game {

class BackpackController;
class PerkElement;

class PerksController final : public Component {
 public:
  static inline Event<> OnPerkUsed;

  Refs<PerkElement> perks;
  Ref<Node> emptyNotice;
  Ref<BackpackController> backpack;
  // The sheet, the backpack button and its bubbles.
  Refs<Rect> inside;

  // Starts watching for that touch afresh.
  void OnTouchOutside_Close();
  void StopTouch() { _closeOnOutsideTouch.Stop(); }
  void Close();

 private:
  void OnEnable() override;
  Routine CloseOnTouchOutsideRoutine();
  bool IsTouchedOutside() const;

  RoutineHandle _closeOnOutsideTouch;
};

}  // namespace game
