// The backpack: its button on the booster bar, with the reminder bubbles, and its sheet of perks.
#pragma once

#include "core/prelude.hpp"
#include "engine/widgets/rect.hpp"

namespace game {

class BackpackController;

Ref<BackpackController> BuildBackpack(Node& row, const Place& where, Node& panels);

}  // namespace game
