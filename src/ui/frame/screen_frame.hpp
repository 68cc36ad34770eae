// What frames every playable scene: its canvases with their safe areas, the overlay, the vignette and the curtain.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ScreenPoints;
class Transition;

struct ScreenFrame {
  // Safe areas: under the overlay, above it, and above the panels.
  Ref<Node> hud;
  Ref<Node> panels;
  Ref<Node> dialogs;
  Ref<Transition> curtain;
  Ref<ScreenPoints> points;
};

ScreenFrame BuildScreenFrame();

}  // namespace game
