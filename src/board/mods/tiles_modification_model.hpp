// Attaches a stage's tile modifiers as its board is built.
#pragma once

#include <memory>
#include <vector>

#include "core/prelude.hpp"

namespace game {

class ITilesModifier;
class Puzzle;
struct GraphicsCollection;
struct PuzzleMechanic;

// The template of each modifier.
struct TileModificationsCollection {
  Template HiddenTileMod;
  Template LinkedTileMod;
  Template HatchTileMod;
  Template JokerTileMod;
  Template SwitchingTileMod;
};

TileModificationsCollection MakeTileModificationsCollection();

struct TilesModificationsList {
  // One applier for each mechanic.
  static std::vector<std::unique_ptr<ITilesModifier>> CreateMechanicsList(const TileModificationsCollection& templates);
};

class ITilesModificationModel {
 public:
  virtual ~ITilesModificationModel() = default;
  // Once for each board, before its modifiers.
  virtual void BeginBoard(Puzzle& puzzle) = 0;
  // A mechanic earlier in the list chooses its tiles first; no tile gets two modifiers.
  virtual void ApplyMods(Puzzle& puzzle, const std::vector<PuzzleMechanic>& puzzleMechanics) = 0;
};

class TilesModificationModel final : public Object, public ITilesModificationModel {
 public:
  // `graphics` must outlive the model.
  TilesModificationModel(const TileModificationsCollection& templates, const GraphicsCollection& graphics);
  ~TilesModificationModel() override;

  void BeginBoard(Puzzle& puzzle) override;
  void ApplyMods(Puzzle& puzzle, const std::vector<PuzzleMechanic>& puzzleMechanics) override;
  void OnUpdate();

 private:
  std::vector<std::unique_ptr<ITilesModifier>> Modifications;
};

}  // namespace game
