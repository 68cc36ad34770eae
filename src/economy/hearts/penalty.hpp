// What leaving the running level costs, and the ways of leaving it.
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

enum class PenaltyReason { NONE, EXIT, RESTART, FOCUS, PAUSE };

struct Penalty {
  // The change of hearts: 0 under unlimited lives.
  static inline Global<int> penaltySize;
  static inline Global<std::string> penaltyText;
};

// The sign of unlimited lives.
struct Infinity {
  static std::string GetUnicode() { return "∞"; }
  static std::string GetSymbol() { return GetUnicode(); }
};

}  // namespace game
