// The scene in which a level is played.
#pragma once

namespace game {

void BuildPuzzleScene();

}  // namespace game
