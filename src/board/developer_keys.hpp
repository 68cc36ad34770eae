// The board's developer keys, which players with a keyboard must not stumble on.
#pragma once

#include <string_view>

namespace game {

// True in the frame that the key goes down, and only while the remote debug switch is on.
bool DeveloperKeyPressed(std::string_view key);

}  // namespace game
