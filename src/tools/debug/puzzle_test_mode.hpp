// Lets a developer browse the shipped patterns and play any of them.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PuzzleTestMode : public Component {
 public:
  static inline Global<bool> isActive;
};

}  // namespace game
