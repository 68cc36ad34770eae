/*
 * Plays the backpack's entrance and exit in step with the reward source on the same node. The
 * source's state changes drive it all: one state hides the parts, another pops them in, a third
 * shrinks them away. Hiding has to come first, because the entrance grows the parts from whatever
 * scale they have.
 */
#include "perks/backpack/backpack_reward_view.hpp"

#include "audio/the.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/tweens.hpp"

namespace game {
namespace {

constexpr float kPopTime = 0.2f;
constexpr float kStagger = 0.08f;
constexpr float kBackpackPopTime = 0.3f;
constexpr float kArcPopTime = 0.35f;
constexpr float kImagesAppearAfter = 0.42f;
constexpr float kImagesLeaveAfter = 0.05f;
constexpr float kBackpackLeavesAfter = 0.4f;

// Each image starts 0.08 s after the one before: with a delay of 0.42, three images start at 0.42,
// 0.50 and 0.58.
void ScaleOneByOne(const Refs<Node>& images, float to, Easing easing, float delay) {
  for (const auto& image : images) {
    tween::Scale(*image, to, kPopTime).Ease(easing).Delay(delay);
    delay += kStagger;
  }
}

}  // namespace

void BackpackRewardView::OnCreate() {
  Hide();
  node().Get<IProgressionRewardViewSource>()->StateChanged.Add(this, &BackpackRewardView::OnStateChanged);
}

void BackpackRewardView::OnStateChanged(ProgressionRewardSourceState state) {
  if (state == ProgressionRewardSourceState::Initializing) Hide();
  if (state == ProgressionRewardSourceState::Appearing) Appear();
  if (state == ProgressionRewardSourceState::Processing) Leave();
}

void BackpackRewardView::Hide() {
  _parts.imagesParent->SetLocalScale(0);
  _parts.graphicObject->SetLocalScale(0);
  for (const auto& image : _parts.images) image->SetLocalScale(0);
}

void BackpackRewardView::Appear() {
  The::Sounds().unlockedBackpack.Play();
  tween::Scale(*_parts.graphicObject, 1.0f, kBackpackPopTime).Ease(ease::OutBack{});
  _parts.graphicObjectAnimation->Play("Backpack_Spin");
  _parts.graphicObjectAnimation->Queue("Backpack_Spin_Loop");
  tween::Scale(*_parts.imagesParent, BaseRootScale, kArcPopTime).Ease(ease::OutBack{});
  _parts.graphicParticles->SetActive(true);
  ScaleOneByOne(_parts.images, 1, ease::OutBack{}, kImagesAppearAfter);
}

// The backpack waits for its pictures: with five, the last starts at 0.37 s and is gone at 0.57,
// while the backpack itself starts at 0.4 and is gone at 0.6.
void BackpackRewardView::Leave() {
  tween::Scale(*_parts.graphicObject, 0.0f, kPopTime).Ease(ease::InBack{}).Delay(kBackpackLeavesAfter);
  ScaleOneByOne(_parts.images, 0, ease::InBack{}, kImagesLeaveAfter);
}

}  // namespace game
