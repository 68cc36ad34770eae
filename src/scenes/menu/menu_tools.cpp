#include "scenes/menu/menu_areas.hpp"

namespace game {

void AddMenuTools(const MenuScene& /*scene*/) {}

}  // namespace game
