// The two things that the board's layouts are made of: flat nodes and sprites on them.
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

// A child turned so that its xy plane faces the board's camera.
Node& AddFlatChild(Node& parent, std::string name, Vec3 position = kZero);
// At the order of the board's tiles; `position.z` is the depth into the board.
Ref<SpriteRenderer> AddSprite(Node& parent, std::string name, Picture picture, Vec2 size, Vec3 position = kZero);
// Switches the node off and on, which replays the effects under it.
void Replay(Node& effect);

}  // namespace game
