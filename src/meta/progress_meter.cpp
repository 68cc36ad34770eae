/*
 * Shows a count as a label and a bar's fill, set at once or by a tween.
 */
#include "meta/progress_meter.hpp"

#include <fmt/format.h>

#include "engine/motion/tweens.hpp"
#include "ui/theme/theme.hpp"

namespace game {

void ProgressMeter::Show(int done, int total, float seconds) {
  SetLabel(fmt::format("{}/{}", done, total));
  // A total of 0 gives an empty bar instead of a division by zero; 4 of 15 fills about 0.27.
  const float share = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
  // A slide still running would otherwise overwrite the new fill.
  tween::Kill(_fill);
  if (seconds > 0) {
    tween::Fill(*_fill, share, seconds);
  } else {
    _fill->fill = share;
  }
}

void ProgressMeter::SetLabel(std::string text) { _label->SetText(std::move(text)); }

Ref<ProgressMeter> BuildProgressMeter(Node& parent, const Place& place) {
  const auto bar = theme::Bar(parent, place);
  bar.fill->fill = 0;
  return bar.root->Add<ProgressMeter>(bar.fill, bar.label);
}

}  // namespace game
