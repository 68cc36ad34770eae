/*
 * Maps a button to its analytics name through a table indexed by the enum's value.
 */
#include "ui/buttons/button_type.hpp"

#include <array>

namespace game {

std::string_view ButtonTypes::GetButtonDescription(ButtonType button) {
  // The order must follow ButtonType: SKIP_STAGE = 8 reads the ninth entry.
  constexpr std::array kDescriptions{
      "none",
      "go_to_the_passed_location",
      "go_back_to_the_current_location",
      "exit_the_level",
      "restart_the_level",
      "home_button_on_level_complete_screen",
      "next_button_on_level_complete_screen",
      "reroll_perks",
      "skip_stage",
  };
  // A value outside the table throws std::out_of_range.
  return kDescriptions.at(static_cast<std::size_t>(button));
}

}  // namespace game
