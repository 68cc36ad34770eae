/*
 * Plays one progression step on the bar. SetProgressionReward sets everything to the values before
 * the step and makes a new advancer; WaitForComplete then drives that advancer frame by frame, and
 * OnStateChanged answers its states with tweens and sound. The order is fixed, as WaitForComplete
 * needs the advancer.
 */
#include "economy/progression/progression_reward_bar_view.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/text.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kFadeDelay = 0.1f;
constexpr float kFadeTime = 0.15f;
constexpr float kFillTime = 0.4f;
constexpr float kFullPunch = 0.2f;
constexpr float kFullPunchTime = 0.45f;
constexpr float kShrinkTime = 0.2f;
constexpr float kCloseTime = 0.15f;

}  // namespace

// Read before any step resizes the edge; afterwards the node no longer tells the full width.
void ProgressionRewardBarView::OnAttach() { _fullEdge = RectOf(*_parts.progressionRewardBarFillerEdge).sizeDelta(); }

void ProgressionRewardBarView::SetProgressionReward(const ProgressionStep& step) {
  // Copied, because the later states still need the counts after the caller's step may have gone.
  _progressionReward = step.segment;
  _advancer = std::make_unique<RewardDataStateAdvancer>(step);
  _advancer->StateChanged.Add(this, &ProgressionRewardBarView::OnStateChanged);

  const auto showFor = [&step](ProgressionRewardType type, const Refs<Node>& source) {
    for (const Ref<Node>& part : source) part->SetActive(type == step.segment.Type);
  };
  showFor(ProgressionRewardType::Key, _parts.progressionRewardSource_Key);
  showFor(ProgressionRewardType::Backpack, _parts.progressionRewardSource_Backpack);
  showFor(ProgressionRewardType::Chest, _parts.progressionRewardSource_Chest);
  _parts.canvasGroup->alpha = 0;
  // With Previous 2 of Max 5 the fill starts at 0.4, and an edge 820 wide at 328. Max has to be
  // above 0, as it is the divisor.
  const float fill = GetFillPercentage(step.segment.Max, step.segment.Previous);
  _parts.progressionRewardBarFiller->fill = fill;
  RectOf(*_parts.progressionRewardBarFillerEdge).SetSizeDelta(EdgeSize(fill));
  ShowCount(step.segment.Previous);
  node().SetActive(true);
}

Routine ProgressionRewardBarView::WaitForComplete() {
  // Advances once before the first check and then once a frame; the states move only through these
  // calls.
  for (_advancer->Advance(); _advancer->State() != ProgressionRewardState::done; _advancer->Advance()) {
    co_await NextFrame();
  }
}

void ProgressionRewardBarView::CloseBar() {
  // Stops a pop-in or a delayed shrink that would go on writing the same scale.
  tween::Kill(node());
  tween::Scale(node(), 0, kCloseTime).Ease(ease::InSine);
}

void ProgressionRewardBarView::OnStateChanged(ProgressionRewardState state) {
  if (state == ProgressionRewardState::spawning) {
    CommonAnimations::PopIn(node(), 0, kPopTime);
    CommonAnimations::PopIn(*_parts.progressionRewardBarIcon, 0, kPopTime);
    tween::Fade(*_parts.canvasGroup, 1, kFadeTime).Delay(kFadeDelay);
  } else if (state == ProgressionRewardState::filling) {
    const float fill = GetFillPercentage(_progressionReward.Max, _progressionReward.Current);
    tween::Fill(*_parts.progressionRewardBarFiller, fill, kFillTime).Ease(ease::InOutCubic);
    // Same time and easing as the fill, so that the edge's end stays on it.
    tween::SizeDelta(*_parts.progressionRewardBarFillerEdge, EdgeSize(fill), kFillTime).Ease(ease::InOutCubic);
    ShowCount(_progressionReward.Current);
    The::Sounds().progressBar.Play();
  } else if (state == ProgressionRewardState::completedSuccess) {
    tween::PunchScale(*_parts.progressionRewardBarIcon, Vec3(kFullPunch), kFullPunchTime);
    // Waits for the punch to end, so a full bar is hidden after 0.45 + 0.2 = 0.65 s.
    tween::Scale(node(), 0, kShrinkTime).Ease(ease::InSine).Delay(kFullPunchTime).OnComplete(this, [this] {
      node().SetActive(false);
    });
  }
}

void ProgressionRewardBarView::ShowCount(int count) {
  _parts.barText->SetText(fmt::format("{}/{}", count, _progressionReward.Max));
}

}  // namespace game
