/*
 * Builds the title, line and five points once, then lays them out afresh on each Arrange. Points
 * beyond the stage count are hidden, not removed, so callers can index all five at any time. The
 * row stays hidden until the first Arrange.
 */
#include "level/stage_bar/stage_track.hpp"

#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "level/master/master_mode.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr Vec2 kTitleSize{500, 130};
constexpr float kTitleDrop = 96;
constexpr float kRowDrop = 232;
// The scale for up to three points, whose row is at most 340 wide. Five points make a row of 680,
// half of the ratio, and get 1.275.
constexpr float kRowScale = 1.55f;
constexpr float kRowWidth = 2 * StageTrack::kStride;
constexpr float kPointSize = 66;

}  // namespace

void StageTrack::Arrange(int current, int count) const {
  // A count of 0 still shows one point, and one above five shows five.
  const int shown = std::clamp(count, 1, kMaxPoints);
  const int gaps = shown - 1;
  const float length = static_cast<float>(gaps) * kStride;
  line->rect().SetSize({length, kLineHeight});
  // With three points, `current` 1 fills half of the line. A single point has no gap to divide by
  // and leaves it empty.
  fill->fill = gaps > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(gaps)) : 0;
  row->SetActive(true);
  // A longer row shrinks, to stay clear of the screen's edges.
  row->SetLocalScale(Lerp(1.0f, kRowScale, kRowWidth / std::max(length, kRowWidth)));
  for (int i = 0; i < kMaxPoints; ++i) {
    points[i]->node().SetActive(i < shown);
    // Centres the row on 0: three points stand at -170, 0 and 170.
    points[i]->rect().SetAnchoredPosition({static_cast<float>(i) * kStride - length / 2, 0});
  }

  const int level = Game::Instance()->Data().Profile().CurrentLevel();
  title->SetText(fmt::format("{} {}", MasterMode::IsMasterMode() ? "Master" : "Level", level + 1));
}

StageTrack BuildStageTrack(Node& parent) {
  StageTrack track;
  track.title = theme::Heading(
      parent, "", {.size = theme::type::kTitle, .place = place::On(anchor::kTop, kTitleSize, {0, -kTitleDrop})});
  track.row = AddRect(parent, "stages", place::On(anchor::kTop, {kRowWidth, kPointSize}, {0, -kRowDrop}));
  // Its points lie on top of one another until they are arranged.
  track.row->SetActive(false);
  track.line = AddImage(*track.row, "line", place::Centre({kRowWidth, StageTrack::kLineHeight}), {}, theme::kShade);
  track.fill = AddImage(track.line->node(), "fill", place::Fill(Insets::Symmetric(0, 3)), {}, theme::kYellow);
  for (int i = 0; i < StageTrack::kMaxPoints; ++i) {
    const auto point = theme::Icon(*track.row, "level/point_empty", kPointSize);
    theme::Heading(point->node(), std::to_string(i + 1), {.size = theme::type::kTiny, .place = place::Fill()});
    track.points.push_back(point);
  }
  return track;
}

}  // namespace game
