/*
 * Pairs every resource with its theme picture and finds one again by a linear search. The first
 * match wins, and a missing type yields an empty Picture.
 */
#include "economy/wallet/resource_icon.hpp"

#include <algorithm>

#include "ui/theme/buttons.hpp"

namespace game {

std::vector<ResourceIcon> ResourceIcons() {
  std::vector<ResourceIcon> icons;
  for (const ResourceType type : kResourceTypes) icons.push_back({type, theme::PictureOf(type)});
  return icons;
}

Picture FindIcon(const std::vector<ResourceIcon>& icons, ResourceType type) {
  const auto found = std::ranges::find(icons, type, &ResourceIcon::resource);
  return found == icons.end() ? Picture() : found->icon;
}

}  // namespace game
