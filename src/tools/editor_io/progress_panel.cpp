/*
 * Drives the one progress panel that imports and exports share. Begin opens it and resets the bar,
 * Show moves the bar, Complete holds the final state for a moment, and the caller then closes it.
 */
#include "tools/editor_io/progress_panel.hpp"

#include "engine/motion/tweens.hpp"
#include "tools/tool_widgets.hpp"
#include "ui/panels/panel.hpp"

namespace game {
namespace {

constexpr Vec3 kPunch{0.3f};
constexpr float kPunchTime = 0.3f;
// Slightly longer than the punch, so the panel does not close in the middle of it.
constexpr float kCloseDelay = 0.31f;

}  // namespace

void ProgressPanel::Begin(std::string step) const {
  root->SetActive(true);
  state->SetText(std::move(step));
  bar->fill = 0;
}

void ProgressPanel::Show(std::size_t done, std::size_t total) const {
  // The total must not be zero. Callers pass the index of the current record, so the third of four
  // shows 2 / 4 = 0.5, and only Complete fills the bar.
  bar->fill = static_cast<float>(done) / static_cast<float>(total);
}

Routine ProgressPanel::Complete() const {
  state->SetText("Complete");
  bar->fill = 1;
  tween::PunchScale(state->node(), kPunch, kPunchTime).Unscaled();
  co_await UnscaledSeconds(kCloseDelay);
}

ProgressPanel BuildProgressPanel(Node& parent) {
  const auto dialog =
      theme::Dialog(parent, {.name = "progress", .title = "Working", .closeButton = false, .dim = true});
  dialog.root->SetActive(false);
  // It comes up at once and goes at once, since a run may take no more than a frame.
  dialog.root->Add<Panel_Extended_None>();
  const auto state = tools::Caption(*dialog.body, "", tools::Cell(), Align::Centre, theme::type::kBody);
  return {dialog.root, state, theme::Bar(*dialog.body, place::Wide(64)).fill};
}

}  // namespace game
