// The developer tools of the two playable scenes: a button, the panel that it opens, and the overlays.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Panel;
class StartPuzzle;

// Each makes a canvas of its own.
void BuildPuzzleDebugTools(Ref<StartPuzzle> spawner, Ref<Panel> tableIsFull);
void BuildMenuDebugTools();

}  // namespace game
