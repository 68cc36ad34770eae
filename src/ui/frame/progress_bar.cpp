/*
 * Eases the bar's fill toward the progress of its source on each update, and leaves it alone until
 * a source is set.
 */
#include "ui/frame/progress_bar.hpp"

#include "engine/widgets/image.hpp"

namespace game {
namespace {

constexpr float ProgressBarFillDeltaThreshold = 0.02f;
constexpr float ProgressBarFillSpeed = 0.15f;

}  // namespace

void ProgressBar::OnCreate() { _progressBarInnerImage->fill = 0; }

void ProgressBar::OnUpdate() {
  if (!_source) return;
  const float target = _source->GetProgressValue();
  float& fill = _progressBarInnerImage->fill;
  // From 0.5 toward 0.9 the fill goes 15% of the gap, to 0.56. A gap of at most 0.02, or a target
  // below the fill, is taken at once.
  fill = target - fill > ProgressBarFillDeltaThreshold ? Lerp(fill, target, ProgressBarFillSpeed) : target;
}

}  // namespace game
