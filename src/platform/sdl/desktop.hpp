// The game in a window: owns the real services and steps the runtime 60 times a second.
#pragma once

#include <functional>

#include "platform/application.hpp"

namespace platform {

// Calls `launch` once the runtime exists, and returns when the player quits. Throws when the game cannot start.
void RunOnDesktop(const Options& options, const std::function<void()>& launch);

}  // namespace platform
