// Loads a record's body onto the layout surface, counts its tiles, and saves it again.
#pragma once

#include "core/prelude.hpp"
#include "level/content/data_package.hpp"

namespace engine {
class InputField;
}

namespace game {

class Btn_Controller;
class Region;

// Lives on a node that stays active, so that a save outlasts the closing of the surface.
class DataModification : public Component {
 public:
  struct Parts {
    Ref<Region> region;
    Ref<Node> buildTools;
    Ref<Text> title;
    Ref<Text> info_tiles;
    Ref<Text> info_knots;
    Ref<InputField> stackSize;
    Ref<InputField> stackCount;
    Ref<Btn_Controller> btn_save;
    Ref<Text> saveLabel;
    Ref<Image> progress;
  };
  explicit DataModification(const Parts& parts) : _parts(parts) {}

  // Opens the surface with that record on it.
  void Prepare(const Data_Puzzle& header);
  void FillStacks();
  void SetStacks();
  // Refused while a load or a save runs.
  void Save();

 private:
  enum class SaveLook { Disabled, Enabled, Progress, Complete };

  void OnCreate() override;
  void OnDisable() override;
  Routine Load(std::vector<Data_Tile> slots);
  Routine SavingTiles();
  void FinishSaving();
  void OnTileChange(int change);
  void OnEdited();
  void ShowCounts();
  void ShowSaveLook(SaveLook look);
  int TotalTiles() const;

  Parts _parts;
  Entity _entity;
  // What the running save will store.
  std::optional<Entity> _snapshot;
  bool _isEdited = false;
  RoutineHandle _loading;
  RoutineHandle _saving;
};

// The surface's panel. While it is up, the surface takes the place of the editor's other pages.
class BuildTools : public Component {
 public:
  BuildTools(Ref<Node> surface, Ref<Node> pages) : _surface(surface), _pages(pages) {}

  void Return();

 private:
  void OnEnable() override;

  Ref<Node> _surface;
  Ref<Node> _pages;
};

}  // namespace game
