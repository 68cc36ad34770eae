// The layout surface with its camera and its panel of tools.
#pragma once

#include "core/prelude.hpp"

namespace game {

class DataModification;

// Both start hidden. `pages` is hidden in turn while they are up.
Ref<DataModification> BuildLayoutSurface(Node& safeArea, Node& pages);

}  // namespace game
