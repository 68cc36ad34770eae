// How hard a pattern or a stage is.
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

// `ALL` is only for the tools' filters.
enum class PuzzleDifficulty { EASY, MEDIUM, HARD, MASTER, ALL };
BOOST_DESCRIBE_ENUM(PuzzleDifficulty, EASY, MEDIUM, HARD, MASTER, ALL)

}  // namespace game
