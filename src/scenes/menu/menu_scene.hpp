// The map's scene.
#pragma once

namespace game {

void BuildMenuScene();

}  // namespace game
