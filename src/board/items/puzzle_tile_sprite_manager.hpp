// Chooses the items of a level: a few of the location's own, and the rest from a slowly rotating default pool.
#pragma once

#include <optional>

#include "board/items/deal.hpp"
#include "board/items/item.hpp"
#include "board/items/puzzle_content_data_package.hpp"

namespace game {

class PuzzleTileSpriteManager final : public Component {
 public:
  static inline Ref<PuzzleTileSpriteManager> Instance;

  // Once per scene.
  void InitCurrentLevelData();
  static int GetLocationItemsInStageCount(int difficulty);
  TagList GetTotalPuzzleItemTagList(const TagList& specialItems, int locationItemsInStage, int totalItemsInStage) const;
  static TagList PreparePuzzleTileTagSequence(TagList& tags);

  PuzzleContentDataPackage puzzleContentDataPackage;
  std::optional<PuzzleContentLocationData> currentlocationContentData;
  std::vector<Item> currentLocationItems;
  TagList currentLocationPuzzleTileSpriteTags;
  TagList defaultItemPool;

 private:
  void OnCreate() override;
  void LoadPackage();
  void PrepareDefaultPool();
  void PrepareLocation();

  bool initialized = false;
};

// Among the location's items, then the default ones, then the special ones. No picture for an unknown tag.
Picture FindItemSprite(const std::vector<Item>& locationItems, std::string_view tag);

}  // namespace game
