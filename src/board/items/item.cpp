/*
 * Turns tag lists from the shipped record into items with pictures. The record is loaded anew for
 * each request and nothing is kept between calls.
 */
#include "board/items/item.hpp"

#include "board/items/deal.hpp"
#include "board/items/puzzle_content_data_package.hpp"
#include "engine/data/records.hpp"

namespace game {
namespace {

PuzzleContentDataPackage ShippedTags() { return LoadRecord<PuzzleContentDataPackage>("board/items.json"); }

std::vector<Item> ItemsOf(const TagList& tags) {
  std::vector<Item> items;
  // The tag is also the picture's file name, so a new tag needs a picture of that name.
  for (const std::string& tag : tags) items.push_back({tag, Picture("board/items/" + tag)});
  return items;
}

}  // namespace

std::vector<Item> DefaultItems() { return ItemsOf(ShippedTags().defaults); }

std::vector<Item> SpecialItems() {
  // These two come from code, not the record, and use the interface's pictures.
  return {{std::string(kCoinTag), Picture("ui/coin")}, {std::string(kGemTag), Picture("ui/gem")}};
}

std::vector<LocationItems> LocationItemSets() {
  std::vector<LocationItems> sets;
  for (const auto& location : ShippedTags().locationData) sets.push_back({location.name, ItemsOf(location.ids)});
  return sets;
}

std::vector<Item> ItemsOfLocation(std::string_view locationName) {
  // Naming the member directly keeps the temporary package alive for the whole loop.
  for (const auto& location : ShippedTags().locationData) {
    if (location.name == locationName) return ItemsOf(location.ids);
  }
  return {};
}

}  // namespace game
