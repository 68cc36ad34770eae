// The buttons that report their clicks, and their names in the analytics.
#pragma once

#include <string_view>

namespace game {

enum class ButtonType {
  NONE = 0,
  LOCATION_VISIT = 1,
  LOCATION_RETURN = 2,
  PUZZLE_EXIT = 3,
  PUZZLE_RESTART = 4,
  LEVEL_COMPLETE_HOME = 5,
  LEVEL_COMPLETE_NEXT = 6,
  REROLL_PERKS = 7,
  SKIP_STAGE = 8,
};

struct ButtonTypes {
  static std::string_view GetButtonDescription(ButtonType button);
};

}  // namespace game
