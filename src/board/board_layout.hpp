// The playing field of the puzzle scene: background, camera, touch input, item pictures, match feedback and belt.
#pragma once

#include "core/prelude.hpp"

namespace game {

class TileTouch;
class TilesBelt;

struct PlayingField {
  Ref<Camera> camera;
  Ref<TileTouch> touch;
  Ref<TilesBelt> belt;
};

// Makes top-level nodes and canvases of its own. Each stage's board comes from `BuildBoard`.
PlayingField BuildPlayingField();

}  // namespace game
