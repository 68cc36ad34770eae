// The three boosters. `ERASE` is the one that the player knows as the move.
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

enum class BoosterType { SHUFFLE, UNDO, ERASE };
BOOST_DESCRIBE_ENUM(BoosterType, SHUFFLE, UNDO, ERASE)

}  // namespace game
