#include "scenes/menu/menu_areas.hpp"

namespace game {

void AddMenuShop(const MenuScene& /*scene*/) {}

}  // namespace game
