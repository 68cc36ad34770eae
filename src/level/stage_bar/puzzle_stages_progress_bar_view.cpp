/*
 * Redraws the stage track when the runner announces a new board, and shows or hides it with the
 * tiles belt. The two are independent: a redraw never makes the view visible. When the remote
 * setting is off, the view hides itself and subscribes to nothing.
 */
#include "level/stage_bar/puzzle_stages_progress_bar_view.hpp"

#include "board/belt/tiles_belt.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "engine/motion/tweens.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

bool PuzzleStagesProgressBarView::IsEnabledInSettings() {
  return Game::Instance()->Settings().Remote().IsStagesProgressBarEnabled() == 1;
}

void PuzzleStagesProgressBarView::OnEnable() {
  // Hiding comes before the settings test, so a bar that is switched off does not stay on screen.
  Hide();
  if (!IsEnabledInSettings()) return;
  ScenarioRunner::PlayableStageChanged.Add(this, &PuzzleStagesProgressBarView::OnStageChanged);
  TilesBelt::BeltShown.Add(this, &PuzzleStagesProgressBarView::Show);
  TilesBelt::BeltHidingStarted.Add(this, &PuzzleStagesProgressBarView::Hide);
}

void PuzzleStagesProgressBarView::OnDisable() {
  // The runner's event is static and does not end with this view, so the listener has to be taken
  // off here.
  ScenarioRunner::PlayableStageChanged.Remove(this);
  TilesBelt::BeltShown.Remove(this);
  TilesBelt::BeltHidingStarted.Remove(this);
}

void PuzzleStagesProgressBarView::OnStageChanged(int stage) {
  // The event carries the number of boards created. The 0 sent as a run starts has no stage to
  // show, and 1 stands for the stage at index 0.
  if (stage <= 0 || !ScenarioRunner::Instance) return;
  // Only steps valued up to HARD are stages; perk picks are left out. Three stages give a last
  // index of 2, which Refresh turns back into a count of 3.
  const auto counted = std::ranges::count_if(ScenarioRunner::Instance->ScenarioDataInstance().steps,
                                             [](int step) { return step <= static_cast<int>(PuzzleDifficulty::HARD); });
  Refresh(stage - 1, static_cast<int>(counted) - 1);
}

void PuzzleStagesProgressBarView::Refresh(int currentStageIndex, int maxStageIndex) {
  const Refs<Image>& circles = _parts.track.points;
  if (std::ssize(circles) < currentStageIndex) {
    Logger::Error(fmt::format("PuzzleStagesProgressBarView.Init() error: stage ({}) is more than _circles count",
                              currentStageIndex));
    return;
  }
  _parts.track.Arrange(currentStageIndex, maxStageIndex + 1);
  for (int i = 0; i < std::ssize(circles); ++i)
    circles[i]->color = i <= currentStageIndex ? FillingColor : DefaultColor;
}

void PuzzleStagesProgressBarView::Show() {
  _parts.root->node().SetActive(true);
  _parts.root->alpha = 0;
  tween::Fade(*_parts.root, 1, kFadeTime);
}

void PuzzleStagesProgressBarView::Hide() { _parts.root->node().SetActive(false); }

Ref<PuzzleStagesProgressBarView> BuildStagesProgress(Node& safeArea) {
  Node& root = AddRect(safeArea, "stages_progress");
  Node& content = AddRect(root, "content");
  const StageTrack track = BuildStageTrack(content);
  track.fill->color = PuzzleStagesProgressBarView::FillingColor;
  for (const Ref<Image>& point : track.points) {
    point->picture = Picture("level/point_plain");
    theme::Icon(point->node(), "level/point_rim", place::Fill());
  }
  // The group sits on the inner node and the view on the outer one. Hide() therefore switches off
  // only the content, and the view's own node stays active to hear the next BeltShown.
  return root.Add<PuzzleStagesProgressBarView>({.root = content.Add<CanvasGroup>(), .track = track});
}

}  // namespace game
