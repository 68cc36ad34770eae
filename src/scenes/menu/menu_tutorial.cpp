#include "scenes/menu/menu_areas.hpp"

namespace game {

void AddMenuTutorial(const MenuScene& /*scene*/) {}

}  // namespace game
