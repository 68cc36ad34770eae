// The picture that stands for a resource.
#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

struct ResourceIcon {
  ResourceType resource = ResourceType::Coin;
  Picture icon;
};

// One entry for every resource.
std::vector<ResourceIcon> ResourceIcons();
// No picture when the list has none of that type.
Picture FindIcon(const std::vector<ResourceIcon>& icons, ResourceType type);

}  // namespace game
