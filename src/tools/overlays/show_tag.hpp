// Writes a tile's item tag on it, for as long as the label is switched on.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PuzzleTile;

// On a node with a `WorldText`.
class ShowTag : public Component {
 public:
  explicit ShowTag(Ref<PuzzleTile> puzzleTile) : _puzzleTile(puzzleTile) {}

 private:
  void OnLateUpdate() override;

  Ref<PuzzleTile> _puzzleTile;
};

}  // namespace game
