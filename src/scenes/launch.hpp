// The game's one entry point, for the executable and the driver alike.
#pragma once

#include "kit/setup.hpp"

namespace game {

// Starts the kit, registers the scenes and asks for the loading scene. An `engine::Runtime` must exist.
void Launch(const kit::Setup& setup);

}  // namespace game
