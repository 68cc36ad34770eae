#include "economy/progression/claim_progression_reward_dialog.hpp"

#include "economy/progression/progression_reward_source.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kStateChangeTimeDelay = 0.3f;
constexpr float kLongDelay = kStateChangeTimeDelay * 3;
constexpr float kFadeTime = 0.1f;
constexpr float kPopTime = 0.25f;
constexpr float kTitleInDelay = 0.4f;
constexpr float kTitleOutDelay = 0.2f;

}  // namespace

void ClaimProgressionRewardDialog::Init(const ChestContent& rewardsVariant, ProgressionRewardType type) {
  SetRewards(rewardsVariant);
  SetRewardSource(type);
  StartRoutine(Present());
}

void ClaimProgressionRewardDialog::Claim() {
  if (_state == ClaimProgressionRewardDialogState::WaitingForInput) StartRoutine(Dismiss());
}

void ClaimProgressionRewardDialog::SetRewards(const ChestContent& rewardsVariant) {
  _rewardsVariant = rewardsVariant;
  auto slotsLeft = std::ranges::count_if(rewardsVariant, [](int amount) { return amount > 0; });
  for (const Ref<Node>& slot : _parts.rewardsContainer->ChildRefs()) slot->SetActive(slotsLeft-- > 0);
}

void ClaimProgressionRewardDialog::SetRewardSource(ProgressionRewardType type) {
  _rewardType = type;
  const auto choose = [this](Ref<Node> source, std::string title) {
    _rewardSourceObject = source;
    _parts.titleText->SetText(std::move(title));
    source->Get<ProgressionRewardSource>()->SetClaimProgressionRewardDialog(this);
  };
  switch (type) {
    case ProgressionRewardType::Key:
      return choose(_parts.keyRewardSource, "Location Unlocked");
    case ProgressionRewardType::Backpack:
      return choose(_parts.backpackRewardSource, "Backpack Unlocked");
    case ProgressionRewardType::Chest:
      return choose(_parts.chestRewardSource, "Chest Rewards");
  }
}

void ClaimProgressionRewardDialog::ChangeState(ClaimProgressionRewardDialogState state) {
  _state = state;
  StateChanged(state);
}

Routine ClaimProgressionRewardDialog::Present() {
  using enum ClaimProgressionRewardDialogState;
  _parts.overlay->alpha = _parts.overlayGlow->alpha = 0;
  ChangeState(Initializing);
  co_await NextFrame();

  tween::Fade(*_parts.overlay, 1, kFadeTime);
  ChangeState(Opening);
  co_await Seconds(kStateChangeTimeDelay);

  tween::Fade(*_parts.overlayGlow, 1, kFadeTime);
  _rewardSourceObject->SetActive(true);
  _parts.title->SetActive(true);
  CommonAnimations::PopIn(*_parts.title, kTitleInDelay, kPopTime);
  ChangeState(SpawningRewards);
  co_await Seconds(kLongDelay + _rewardSourceObject->Get<IRewardViewSource>()->SpawnDelay());

  _parts.claimButton->SetActive(true);
  CommonAnimations::PopIn(*_parts.claimButton, 0, kPopTime);
  ChangeState(WaitingForInput);
}

Routine ClaimProgressionRewardDialog::Dismiss() {
  using enum ClaimProgressionRewardDialogState;
  _parts.claimButton->SetActive(false);
  tween::Scale(*_parts.title, 0, kPopTime).Ease(ease::InBack{}).Delay(kTitleOutDelay);
  ChangeState(ProcessingRewards);
  co_await Seconds(kLongDelay);

  _parts.overlay->blocksTouch = false;
  tween::Fade(*_parts.overlay, 0, kFadeTime).Delay(kFadeTime);
  tween::Fade(*_parts.overlayGlow, 0, kFadeTime);
  ChangeState(Closing);
  co_await Seconds(kLongDelay);

  ChangeState(Destroying);
  node().Destroy();
}

}  // namespace game
