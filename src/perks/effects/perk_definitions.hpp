// The game's perks: the picture, sounds and effects of each id.
#pragma once

#include <memory>
#include <vector>

namespace game {

class BasePerk;

std::vector<std::shared_ptr<const BasePerk>> PerkDefinitions();

}  // namespace game
