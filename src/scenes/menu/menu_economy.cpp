#include "scenes/menu/menu_areas.hpp"

namespace game {

void AddMenuEconomy(const MenuScene& /*scene*/) {}

}  // namespace game
