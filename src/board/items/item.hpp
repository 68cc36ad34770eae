// What a tile shows. Tiles match when their tags are equal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.hpp"

namespace game {

struct Item {
  std::string tag;
  Picture sprite;
};

struct LocationItems {
  std::string locationName;
  std::vector<Item> items;
};

// The shipped items: the default pool, the coin and the gem, and five for each location.
std::vector<Item> DefaultItems();
std::vector<Item> SpecialItems();
std::vector<LocationItems> LocationItemSets();
// Empty for an unknown location.
std::vector<Item> ItemsOfLocation(std::string_view locationName);

}  // namespace game
