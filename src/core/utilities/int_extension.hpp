// Keeping indexes in range.
#pragma once

#include <algorithm>
#include <functional>

namespace game::IntExtension {

// Clamps. With `reset`, an index past `max` wraps to `min` instead and the callback is told.
inline int ValidateListIndex(int index, int min, int max, bool reset = false,
                             const std::function<void(int)>& callback = {}) {
  if (index < min) return min;
  if (index <= max) return index;
  if (!reset) return max;
  if (callback) callback(min);
  return min;
}

inline int ValidateMinValue(int value, int min) { return std::max(value, min); }

}  // namespace game::IntExtension
