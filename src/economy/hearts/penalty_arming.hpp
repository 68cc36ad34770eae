// The two scene components that say whether leaving the game costs a heart.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Active while a level is being played.
class PuzzleQuitPenaltyController final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

// Active from the win on.
class PenaltyDisabler final : public Component {
  void OnEnable() override;
};

}  // namespace game
