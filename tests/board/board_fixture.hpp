// A level whose first stage is a board written out in the test.
#pragma once

#include "board/belt/tiles_belt.hpp"
#include "board/mods/tiles_modification_model.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "engine/data/records.hpp"
#include "level/mechanics/mechanics.hpp"
#include "level/scenario/scenario_runner.hpp"

namespace game {

using Tags = std::vector<std::string>;

class BoardTest : public GameTest {
 protected:
  // Past the premade levels, and before the first mechanic and the first perk.
  static constexpr int kLevel = 4;

  // One tile for each character, which is its tag, side by side on one layer.
  static std::vector<Data_Tile> Flat(std::string_view tags) {
    constexpr int kPerRow = 6;
    std::vector<Data_Tile> tiles;
    for (int i = 0; i < std::ssize(tags); ++i) tiles.push_back({2 * (i % kPerRow), 0, 2 * (i / kPerRow), {tags[i]}});
    return tiles;
  }

  void Lay(std::vector<Data_Tile> tiles, int stackCount = 0, int stackSize = 0) {
    SetLevel(kLevel);
    Boot();
    Data_Puzzle_Content body{.stackSize = stackSize, .stackCount = stackCount, .tiles = std::move(tiles)};
    body.tilesCount = static_cast<int>(body.tiles.size());
    V::Save(ScenarioRunner::SelectPuzzleByLevel(kLevel, 0)->ID(), ToJson(body));
    EnterLevel();
    WaitForBoard();
    Wait(0.3);
    for (const auto& tile : Board()._puzzleTileObjects) {
      if (!tile->_progress.data.tag.empty()) Puzzle::AssignSpriteToTile({}, *tile, tile->_progress.data.tag);
    }
  }

  static TilesBelt& TheBelt() { return *TilesBelt::instance; }
  static Puzzle& Board() { return *TheBelt()._puzzle; }
  static Ref<PuzzleTile> Tile(int index) { return Board()._puzzleTileObjects.at(index); }

  driver::SeenTile Seen(Ref<PuzzleTile> tile) const {
    for (const auto& seen : Tiles()) {
      if (seen.tile == tile) return seen;
    }
    throw std::runtime_error("The tile is not on the board.");
  }
  void TapTile(Ref<PuzzleTile> tile) { TapAt(Seen(tile).centre); }
  void TapTiles(std::initializer_list<int> indexes) {
    for (const int index : indexes) TapTile(Tile(index));
  }

  // Returns the tiles that have a modifier, in board order.
  static Refs<PuzzleTile> Attach(MECHANICS mechanic, int count) {
    Game::Instance()->TilesModificationModel().ApplyMods(Board(), {{mechanic, count}});
    return TilesWhere(true);
  }
  static Refs<PuzzleTile> TilesWhere(bool modified) {
    Refs<PuzzleTile> tiles = Board().GetExistingPuzzleTiles();
    std::erase_if(tiles, [modified](const auto& tile) { return (tile->GetModsCount() > 0) != modified; });
    return tiles;
  }
};

}  // namespace game
