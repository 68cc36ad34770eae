// What one won level did to the progression bar. It is already paid and saved when the bar shows it.
#pragma once

#include <array>

#include "economy/progression/reward_data.hpp"

namespace game {

// Coins, then undo, shuffle and erase charges.
using ChestContent = std::array<int, 4>;

struct ProgressionStep {
  RewardData segment;
  // Empty unless a chest was won.
  ChestContent chest{};
};

}  // namespace game
