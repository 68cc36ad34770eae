/*
 * Searches the catalogue's sprite or prefab list from the front by each item's key, so the first
 * match wins if a key occurs twice.
 */
#include "core/utilities/collection_utilities.hpp"

#include "ui/catalogues/catalogues.hpp"

namespace game::CollectionUtilities {

Picture GetSprite(const GraphicsCollection& collection, std::string_view key) {
  const auto found = std::ranges::find(collection.CollectionSprites, key, &GraphicsCollectionItem::key);
  // The end iterator must not be dereferenced, so a miss is answered before the item is read.
  return found == collection.CollectionSprites.end() ? Picture() : found->sprite;
}

Template GetPrefab(const GraphicsCollection& collection, std::string_view key) {
  const auto found = std::ranges::find(collection.CollectionPrefabs, key, &GraphicsCollectionItem::key);
  return found == collection.CollectionPrefabs.end() ? Template() : found->prefab;
}

}  // namespace game::CollectionUtilities
