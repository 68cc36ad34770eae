/*
 * Owns the tile modifiers and passes the board's calls on to them. The constructor creates them
 * from the templates and gives each the graphics. BeginBoard then reaches every modifier, whatever
 * the stage uses, while ApplyMods picks them by the type of each mechanic.
 */
#include "board/mods/tiles_modification_model.hpp"

#include "board/belt/tiles_belt.hpp"
#include "board/developer_keys.hpp"
#include "board/mods/hatch_cover_tiles_mod.hpp"
#include "board/mods/hidden_tiles_mod.hpp"
#include "board/mods/joker_tiles_mod.hpp"
#include "board/mods/linked_tiles_mod.hpp"
#include "board/mods/switching_tiles_mod.hpp"
#include "board/puzzle.hpp"

namespace game {

TileModificationsCollection MakeTileModificationsCollection() {
  return {.HiddenTileMod = BuildSecretCover,
          .LinkedTileMod = BuildRopeEnd,
          .HatchTileMod = BuildHatchCover,
          .JokerTileMod = BuildJoker,
          .SwitchingTileMod = BuildMouse};
}

std::vector<std::unique_ptr<ITilesModifier>> TilesModificationsList::CreateMechanicsList(
    const TileModificationsCollection& templates) {
  // The order here decides which keypad key attaches which modifier in OnUpdate: 1 is the hidden
  // tiles, 5 the switching ones.
  std::vector<std::unique_ptr<ITilesModifier>> list;
  list.push_back(std::make_unique<HiddenTilesMod>(templates.HiddenTileMod));
  list.push_back(std::make_unique<LinkedTilesMod>(templates.LinkedTileMod));
  list.push_back(std::make_unique<HatchCoverTilesMod>(templates.HatchTileMod));
  list.push_back(std::make_unique<JokerTilesMod>(templates.JokerTileMod));
  list.push_back(std::make_unique<SwitchingTilesMod>(templates.SwitchingTileMod));
  return list;
}

TilesModificationModel::TilesModificationModel(const TileModificationsCollection& templates,
                                               const GraphicsCollection& graphics)
    : Modifications(TilesModificationsList::CreateMechanicsList(templates)) {
  for (const auto& modifier : Modifications) modifier->PassGraphics(graphics);
}

// Defined here because the header only declares ITilesModifier, and deleting through unique_ptr
// needs the complete type.
TilesModificationModel::~TilesModificationModel() = default;

void TilesModificationModel::BeginBoard(Puzzle& puzzle) {
  for (const auto& modifier : Modifications) modifier->BeginBoard(puzzle);
}

void TilesModificationModel::ApplyMods(Puzzle& puzzle, const std::vector<PuzzleMechanic>& puzzleMechanics) {
  for (const PuzzleMechanic& mechanic : puzzleMechanics) {
    for (const auto& modifier : Modifications) {
      // A mechanic whose type matches no modifier is passed over.
      if (modifier->GetModType() != mechanic.type) continue;
      modifier->ApplyMod(puzzle.GetExistingPuzzleTilesNoStash(), mechanic);
    }
  }
}

// The keypad's 1 to 5 attach the modifiers in the order of the list.
void TilesModificationModel::OnUpdate() {
  const auto belt = TilesBelt::instance;
  // There may be no belt or puzzle yet, and then the keys do nothing.
  if (!belt || !belt->_puzzle) return;
  for (int key = 1; const auto& modifier : Modifications) {
    // The key number goes up inside the test, so it also advances past modifiers whose key is not
    // pressed.
    if (!DeveloperKeyPressed("keypad" + std::to_string(key++))) continue;
    modifier->ApplyMod(belt->_puzzle->GetExistingPuzzleTilesNoStash());
  }
}

}  // namespace game
