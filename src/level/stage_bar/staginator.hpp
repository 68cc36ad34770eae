// The stage bar shown on the perk picks: a point for each stage, and the buttons of the paid skip.
#pragma once

#include "level/stage_bar/stage_track.hpp"

namespace game {

class ISkipStageHandlerViewModel {
 public:
  virtual ~ISkipStageHandlerViewModel() = default;
  virtual void SkipStage() = 0;
  virtual int GetSkipPrice() const = 0;
  virtual bool ShowButton() const = 0;
};

struct SkipStageButton {
  Ref<Node> button;
  Ref<Text> priceLabel;
};

class Staginator : public Component {
 public:
  struct Parts {
    Ref<CanvasGroup> group;
    StageTrack track;
    std::vector<SkipStageButton> skipButtons;
    Ref<Node> marker;
  };
  explicit Staginator(Parts parts) : _parts(std::move(parts)) {}

  // What follows the bar's display; set by the runner.
  static inline Callback<> AfterDisplay;

  // Lays the bar out, still hidden, for `max` stages with `current` about to be played.
  void Mark(int current, int max);
  void Display(float startDelay, Action callback);
  void DisplayAfterTransition(Action callback) { Display(0, std::move(callback)); }
  void Hide();

  void Enable() { SetActive(true); }
  void Disable() { SetActive(false); }
  void SetActive(bool active);
  void CanvasToggle(bool value);

  void HideSkipStageButtons();
  void OnSkipButtonClicked();
  // Not before a stage can be skipped, nor just after a skip, while the next button comes up under the finger.
  bool IsSkippable() const;
  void SetSkipStageViewModel(Ref<ISkipStageHandlerViewModel> viewModel) { _skipStageViewModel = viewModel; }

 private:
  void OnCreate() override;
  void PulsePoint(int index);
  void Enter();

  Parts _parts;
  Ref<ISkipStageHandlerViewModel> _skipStageViewModel;
  std::optional<int> _pointToPulse;
  Tween _entrance;
  double _skippableAfter = 0;
  Vec3 _restPosition = kZero;
};

Ref<Staginator> BuildStageBar(Node& canvas);

}  // namespace game
