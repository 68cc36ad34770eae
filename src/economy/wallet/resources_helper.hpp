// Where each resource is saved.
#pragma once

#include <string_view>

#include "economy/wallet/resource_type.hpp"

namespace game::ResourcesHelper {

// The enum's number is the index, so the keys must stay in the order of ResourceType: Gem is 2 and
// gives "gems_currency". A number out of range throws.
constexpr std::string_view ResourceTypeToSaveKey(ResourceType type) {
  constexpr std::array<std::string_view, kResourceTypes.size()> kKeys{"money_currency", "hearthstr", "gems_currency",
                                                                      "stars_currency", "glass_currency"};
  return kKeys.at(static_cast<std::size_t>(type));
}

}  // namespace game::ResourcesHelper
