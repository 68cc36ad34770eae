// The test mode's keys: left and right step through the patterns, up and down through the difficulties.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PuzzleTestMode;

class PuzzleSelectionKeybind : public Component {
 public:
  explicit PuzzleSelectionKeybind(Ref<PuzzleTestMode> mode) : testMode(mode) {}

  Ref<PuzzleTestMode> testMode;

 private:
  void OnUpdate() override;
};

}  // namespace game
