// The booster bar with its charge store, its three boosters and the backpack button.
#pragma once

#include <functional>

#include "core/prelude.hpp"
#include "perks/boosters/booster_type.hpp"

namespace game {

class Panel_boosters;

// The backpack's sheet goes under `panels`. `use` runs once a booster button's guards have agreed.
Ref<Panel_boosters> BuildBoosterBar(Node& hud, Node& panels, const std::function<void(BoosterType)>& use);

}  // namespace game
