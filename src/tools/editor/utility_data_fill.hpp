// Fills a drop-down from an enum.
#pragma once

#include "engine/data/enum_names.hpp"
#include "engine/widgets/controls.hpp"

namespace game::UtilityDataFill {

// Offers the enum's names in the order of EnumValues, stopping at ALL when that is not wanted, so
// Enum needs a member of that name.
template <class Enum>
void CreareDropDownOptions(engine::Dropdown& dropdown, bool includeAllOption) {
  std::vector<std::string> options;
  for (const Enum value : engine::EnumValues<Enum>()) {
    if (value == Enum::ALL && !includeAllOption) break;
    options.push_back(engine::EnumName(value));
  }
  dropdown.SetOptions(std::move(options));
}

}  // namespace game::UtilityDataFill
