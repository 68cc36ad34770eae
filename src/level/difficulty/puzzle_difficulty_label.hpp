// The banner that announces a hard stage on the perk pick before it.
#pragma once

#include "core/prelude.hpp"
#include "level/content/puzzle_difficulty.hpp"

namespace game {

class PuzzleDifficultyLabel : public Component {
 public:
  // Three copies of the word, one behind another, make it look raised.
  struct Parts {
    Ref<Text> txtTop;
    Ref<Text> txtMid;
    Ref<Text> txtShadow;
    Ref<CanvasGroup> group;
  };
  explicit PuzzleDifficultyLabel(Parts parts) : _parts(parts) {}

  void SetLabel(std::string_view text, PuzzleDifficulty difficulty);
  void Show();
  void Hide();

 private:
  void OnCreate() override;
  void Slide(float delay, Vec3 to, float alpha);

  Parts _parts;
  Vec3 _origin = kZero;
  Tween _pending;
};

// Centred on its parent, about 900 by 200 units.
Ref<PuzzleDifficultyLabel> BuildDifficultyLabel(Node& parent);

}  // namespace game
