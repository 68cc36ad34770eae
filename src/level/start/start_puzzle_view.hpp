// The menu's start button: loads the puzzle scene once the curtain has closed.
#pragma once

#include "core/prelude.hpp"

namespace game {

class StartPuzzleView : public Component {
 public:
  void OnStartPuzzleButtonClick();
  void OnTransitionShown();

 private:
  void OnDisable() override;
};

}  // namespace game
