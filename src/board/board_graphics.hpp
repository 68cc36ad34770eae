// The board's share of the graphics catalogue.
#pragma once

namespace game {

struct GraphicsCollection;

// Adds the tile faces, the rope and mouse looks, and the stash pile.
void AddBoardGraphics(GraphicsCollection& graphics);

}  // namespace game
