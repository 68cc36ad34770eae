// The level's title over a row of numbered points joined by a line: the body of both stage displays.
#pragma once

#include "core/prelude.hpp"

namespace game {

struct StageTrack {
  static constexpr int kMaxPoints = 5;
  // In the row's own units: the row is drawn enlarged.
  static constexpr float kStride = 170;
  static constexpr float kLineHeight = 20;

  Ref<Text> title;
  Ref<Node> row;
  Ref<Image> line;
  Ref<Image> fill;
  Refs<Image> points;

  // Shows `count` points, centred, with the line filled up to the one at `current`, and names the level being played.
  void Arrange(int current, int count) const;
};

// At the top of its parent.
StageTrack BuildStageTrack(Node& parent);

}  // namespace game
