// The level's number and its stages, shown for as long as the belt is.
#pragma once

#include "level/stage_bar/stage_track.hpp"

namespace game {

class PuzzleStagesProgressBarView : public Component {
 public:
  static constexpr Color DefaultColor = kWhite;
  static constexpr Color FillingColor{0.27f, 0.702f, 1, 1};

  struct Parts {
    Ref<CanvasGroup> root;
    StageTrack track;
  };
  explicit PuzzleStagesProgressBarView(Parts parts) : _parts(std::move(parts)) {}

  static bool IsEnabledInSettings();
  void Refresh(int currentStageIndex, int maxStageIndex);
  void OnStageChanged(int stage);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show();
  void Hide();

  Parts _parts;
};

Ref<PuzzleStagesProgressBarView> BuildStagesProgress(Node& safeArea);

}  // namespace game
