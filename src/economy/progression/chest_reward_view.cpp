/*
 * Presents a progression chest, following the states reported by the reward source on the same
 * node. OnCreate prepares an item at scale 0 for each reward above zero. The later states pop the
 * chest in, throw the items out to their places and shrink everything away.
 */
#include "economy/progression/chest_reward_view.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "economy/progression/claim_progression_reward_dialog.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/text.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kChestAnimationTimeUntilItemsSpawn = 1.4f;
constexpr float kItemStagger = 0.1f;
constexpr float kItemFlightTime = 0.45f;
// Four items have all landed by 1.4 + 0.3 + 0.45 = 2.15 seconds, just before the chest turns idle.
constexpr float kIdleDelay = 2.2f;
constexpr float kIdleBlend = 0.3f;
constexpr float kItemShrinkTime = 0.15f;
constexpr float kChestShrinkDelay = 0.3f;
constexpr float kChestShrinkTime = 0.2f;

}  // namespace

void RewardView::SetIcon(int iconIndex, std::string text) {
  _parts.icons.at(iconIndex)->SetActive(true);
  _parts.text->SetText(std::move(text));
}

void ChestRewardView::OnCreate() {
  const auto source = node().Get<IProgressionRewardViewSource>();
  source->StateChanged.Add(this, &ChestRewardView::OnStateChanged);
  const auto [content, container] = source->RewardDialog()->GetRewardEssentials();
  _rewardsContainer = container;
  _parts.graphicObject->SetLocalScale(0);
  for (int i = 0; i < std::ssize(content); ++i) {
    // Skipping leaves no gap in _rewards: amounts of 50, 0 and 2 make two items with icons 0 and
    // 2, which later fly to children 0 and 1 of the container.
    if (content[i] <= 0) continue;
    Node& item = Instantiate(_parts.item, node());
    item.Get<RewardView>()->SetIcon(i, fmt::format("+{}", content[i]));
    item.SetLocalScale(0);
    _rewards.emplace_back(item);
  }
}

void ChestRewardView::OnStateChanged(ProgressionRewardSourceState state) {
  if (state == ProgressionRewardSourceState::Appearing) {
    The::Sounds().unlockedChestRewards.Play();
    CommonAnimations::PopIn(*_parts.graphicObject, 0, kPopTime);
    _parts.rewardParticles->SetActive(true);
  } else if (state == ProgressionRewardSourceState::SpawningRewards) {
    Open();
  } else if (state == ProgressionRewardSourceState::Processing) {
    Leave();
  }
}

void ChestRewardView::Open() {
  The::Sounds().show_rewards.Play();
  _parts.graphicObjectAnimation->Play("Chest_Open3");
  for (int i = 0; i < std::ssize(_rewards); ++i) {
    const float delay = kChestAnimationTimeUntilItemsSpawn + kItemStagger * static_cast<float>(i);
    // Still at scale 0, so the jump to the chest is not seen.
    _rewards[i]->SetPosition(_parts.graphicObject->position());
    tween::Move(*_rewards[i], _rewardsContainer->child(i).position(), kItemFlightTime)
        .Ease(ease::OutBack{})
        .Delay(delay);
    tween::Scale(*_rewards[i], 1, kItemFlightTime).Ease(ease::OutBack{}).Delay(delay);
  }
  _idleSwitch = After(kIdleDelay, [this] { _parts.graphicObjectAnimation->Play("Chest_Idle", kIdleBlend); });
}

void ChestRewardView::Leave() {
  // Leaving before the idle delay is over would otherwise start the idle clip on a shrinking
  // chest.
  _idleSwitch.Kill();
  float delay = 0;
  for (const Ref<Node>& item : _rewards) {
    // Ends a flight still under way, whose scaling up would work against the shrinking.
    tween::Kill(item);
    tween::Scale(*item, 0, kItemShrinkTime).Ease(ease::OutCirc).Delay(delay);
    delay += kItemStagger;
  }
  tween::Scale(*_parts.graphicObject, 0, kChestShrinkTime).Ease(ease::InBack{}).Delay(kChestShrinkDelay);
}

}  // namespace game
