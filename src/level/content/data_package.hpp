// The pattern format: bodies, the package that ships them with their headers, and the stored ledger of headers.
#pragma once

#include <string>
#include <vector>

#include "level/content/data_puzzle.hpp"
#include "level/content/data_tile.hpp"

namespace game {

struct Data_Puzzle_Content {
  // The header's `ID`.
  std::string id;
  int tilesCount = 0;
  int knots = 0;
  int stackSize = 0;
  int stackCount = 0;
  std::vector<Data_Tile> tiles;
  std::vector<Stack_Tile> stackTiles;

  // Whether a stage built from it can end: it has tiles, within reach, and they come in threes.
  bool IsPlayable() const;

  bool operator==(const Data_Puzzle_Content&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Puzzle_Content, (), (id, tilesCount, knots, stackSize, stackCount, tiles, stackTiles))

struct Entity {
  Data_Puzzle puzzleData;
  Data_Puzzle_Content puzzleDataContent;
};
BOOST_DESCRIBE_STRUCT(Entity, (), (puzzleData, puzzleDataContent))

struct DataPackage {
  std::vector<Entity> entities;
};
BOOST_DESCRIBE_STRUCT(DataPackage, (), (entities))

struct DataLedger {
  // Each is the JSON text of one `Data_Puzzle`.
  std::vector<std::string> items;
};
BOOST_DESCRIBE_STRUCT(DataLedger, (), (items))

}  // namespace game
