// Which item tags boards may use, as the remote configuration gives it.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace game {

struct PuzzleContentLocationData {
  std::string name;
  std::vector<std::string> ids;
};
BOOST_DESCRIBE_STRUCT(PuzzleContentLocationData, (), (name, ids))

struct PuzzleContentDataPackage {
  std::vector<std::string> defaults;
  std::vector<PuzzleContentLocationData> locationData;
};
BOOST_DESCRIBE_STRUCT(PuzzleContentDataPackage, (), (defaults, locationData))

}  // namespace game
