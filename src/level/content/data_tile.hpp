// One tile slot of a pattern. A tile covers two by two grid units; `y` is its layer.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace game {

struct Data_Tile {
  int x = 0;
  int y = 0;
  int z = 0;
  // Only premade patterns carry tags: equal tags get equal pictures.
  std::string tag;
  int index = 0;

  bool operator==(const Data_Tile&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Tile, (), (x, y, z, tag, index))

struct Stack_Tile {
  std::string tag;

  bool operator==(const Stack_Tile&) const = default;
};
BOOST_DESCRIBE_STRUCT(Stack_Tile, (), (tag))

}  // namespace game
