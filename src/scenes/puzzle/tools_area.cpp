#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void AddToolsArea(PuzzleScene& /*scene*/) {}

}  // namespace game
