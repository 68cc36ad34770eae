// The puzzle scene's root: knows the location and its items, reports the level's start and spawns its tutorial.
#pragma once

#include "board/items/item.hpp"
#include "core/prelude.hpp"

namespace game {

class Loader_PuzzleScene : public Component {
 public:
  static inline Ref<Loader_PuzzleScene> instance;

  // Wired by the scene.
  std::vector<LocationItems> itemsSets;
  std::vector<Item> defaultItems;
  std::vector<Item> specialItems;
  Ref<Node> tutorialSpot;
  Ref<Node> safeAreaCanvas;

  // An id of the location sequence, such as "PARK".
  const std::string& locationName() const { return _items.locationName; }
  const LocationItems& items() const { return _items; }

 private:
  void OnCreate() override;
  void OnStart() override;

  void SelectItems();
  void SpawnTutorial();

  LocationItems _items;
};

}  // namespace game
