// The order in which a prop's options open up, and the stars they earn.
#pragma once

#include <algorithm>
#include <array>

namespace game {

inline constexpr int kOptionCount = 3;
inline constexpr int kCoinOption = 1;
inline constexpr int kAdvCustomizationIndex = 2;

struct OwnedOptions {
  std::array<bool, kOptionCount> flags{};

  int Count() const { return static_cast<int>(std::ranges::count(flags, true)); }
  // A prop has as many stars as its finest option's place.
  int Stars() const {
    int stars = kOptionCount;
    while (stars > 0 && !flags[stars - 1]) --stars;
    return stars;
  }
  bool CanBuy(int option) const { return Count() == option || flags[0]; }
  bool IsLocked(int option) const { return Count() < option && !flags[0]; }
  // Asked before the option is owned.
  int StarsFor(int option) const {
    if (option == kCoinOption) return flags[kAdvCustomizationIndex] ? 0 : 1;
    if (option == kAdvCustomizationIndex) return flags[kCoinOption] ? 1 : 2;
    return 1;
  }
};

}  // namespace game
