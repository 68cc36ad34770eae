// How a tile looks, and with that where it is.
#pragma once

namespace game {

enum class PuzzleTileState { enabled, disabled, collected, stashed, stashedTop };

class ITileStateProvider {
 public:
  virtual ~ITileStateProvider() = default;
  virtual PuzzleTileState GetVisualState() const = 0;
};

}  // namespace game
