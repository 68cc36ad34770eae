// A pattern's header: what identifies and classifies it. Its tiles are in the body, see data_package.hpp.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "level/content/puzzle_difficulty.hpp"

namespace game {

enum class PuzzleGroup { DEFAULT, TUTORIAL, STARTING, ALL };
BOOST_DESCRIBE_ENUM(PuzzleGroup, DEFAULT, TUTORIAL, STARTING, ALL)

struct Data_Puzzle {
  // The unix time of its creation, in decimal.
  std::string uid;
  std::string name;
  std::string version;
  // YYYY-MM-DD.
  std::string creationdate;
  PuzzleGroup group = PuzzleGroup::DEFAULT;
  PuzzleDifficulty difficulty = PuzzleDifficulty::EASY;
  int knots = 0;
  int release = 0;
  int build = 0;
  int error = 0;

  // The preference key of the pattern's body.
  std::string ID() const { return version + "_" + creationdate + "_" + name + "_" + uid; }
  // Stamps a new header with today's date, this version and the present time as its uid.
  void Create();

  bool operator==(const Data_Puzzle&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Puzzle, (),
                      (uid, name, version, creationdate, group, difficulty, knots, release, build, error))

}  // namespace game
