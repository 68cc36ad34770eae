/*
 * Runs the claim dialog as two coroutines around one state: Present leads from Initializing to
 * WaitingForInput, and Dismiss, started by Claim, leads on to Destroying and destroys the node.
 * Each change goes through ChangeState, whose event is the cue for the linked reward source to
 * leave. Init sets the rewards and the source before it starts Present, because Present activates
 * that source and asks its view for a delay.
 */
#include "economy/progression/claim_progression_reward_dialog.hpp"

#include "economy/progression/progression_reward_source.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kStateChangeTimeDelay = 0.3f;
// The scales multiply the base delay of 0.3 s, so a scale of 3 makes a wait of 0.9 s.
constexpr float kStateChange_SpawningRewardsDelayScale = 3;
constexpr float kStateChange_ProcessingRewardsDelayScale = 3;
constexpr float kStateChange_ClosingDelayScale = 3;
constexpr float kFadeTime = 0.1f;
constexpr float kPopTime = 0.25f;
constexpr float kTitleInDelay = 0.4f;
constexpr float kTitleOutDelay = 0.2f;

const char* TitleOf(ProgressionRewardType type) {
  if (type == ProgressionRewardType::Key) return "Location Unlocked";
  return type == ProgressionRewardType::Backpack ? "Backpack Unlocked" : "Chest Rewards";
}

}  // namespace

void ClaimProgressionRewardDialog::Init(const ChestContent& rewardsVariant, ProgressionRewardType type) {
  SetRewards(rewardsVariant);
  SetRewardSource(type);
  StartRoutine(Present());
}

void ClaimProgressionRewardDialog::Claim() {
  // Dismiss leaves WaitingForInput before its first wait, so further presses do nothing once it
  // has begun.
  if (_state == ClaimProgressionRewardDialogState::WaitingForInput) StartRoutine(Dismiss());
}

void ClaimProgressionRewardDialog::SetRewards(const ChestContent& rewardsVariant) {
  _rewardsVariant = rewardsVariant;
  // Only kinds with a positive amount get a slot: {50, 0, 1, 0} asks for two.
  SetSlotsForRewards(static_cast<int>(std::ranges::count_if(rewardsVariant, [](int amount) { return amount > 0; })));
}

void ClaimProgressionRewardDialog::SetSlotsForRewards(int amount) {
  // The amount drops by one per slot, so 2 is compared as 2, 1, 0, -1 and leaves just the first
  // two of four slots active.
  for (const Ref<Node>& slot : _parts.rewardsContainer->ChildRefs()) slot->SetActive(amount-- > 0);
}

void ClaimProgressionRewardDialog::SetRewardSource(ProgressionRewardType type) {
  _rewardType = type;
  SetText(TitleOf(type));
  SetRewardViewVisuals();
  LinkToRewardSource(*_rewardSourceObject);
}

void ClaimProgressionRewardDialog::SetText(std::string text) { _parts.claimRewardTextUpper->SetText(std::move(text)); }

void ClaimProgressionRewardDialog::SetRewardViewVisuals() {
  const std::array sources{_parts.keyRewardSource, _parts.backpackRewardSource, _parts.chestRewardSource};
  for (const Ref<Node>& source : sources) source->SetActive(false);
  // The enum's value is the index, so the array has to keep the order of ProgressionRewardType;
  // at() throws for a value past the end.
  _rewardSourceObject = sources.at(static_cast<std::size_t>(_rewardType));
}

void ClaimProgressionRewardDialog::LinkToRewardSource(Node& rewardSourceObject) {
  rewardSourceObject.Get<ProgressionRewardSource>()->SetClaimProgressionRewardDialog(this);
  _rewardSource = rewardSourceObject.Get<IRewardViewSource>();
}

void ClaimProgressionRewardDialog::ChangeState(ClaimProgressionRewardDialogState state) {
  // Stored before the event is raised, so that a listener that asks for State() gets the new one.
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
  // For a chest this is 0.9 s plus its SpawnDelay of 1.4 s, so Claim appears after 2.3 s.
  co_await Seconds(kStateChangeTimeDelay * kStateChange_SpawningRewardsDelayScale + _rewardSource->SpawnDelay());

  _parts.btnClaim->SetActive(true);
  CommonAnimations::PopIn(*_parts.btnClaim, 0, kPopTime);
  ChangeState(WaitingForInput);
}

Routine ClaimProgressionRewardDialog::Dismiss() {
  using enum ClaimProgressionRewardDialogState;
  _parts.btnClaim->SetActive(false);
  tween::Scale(*_parts.title, 0, kPopTime).Ease(ease::InBack{}).Delay(kTitleOutDelay);
  ChangeState(ProcessingRewards);
  // The source leaves during this wait; a chest's ProcessingDelay of 0.5 s fits into the 0.9 s.
  co_await Seconds(kStateChangeTimeDelay * kStateChange_ProcessingRewardsDelayScale);

  _parts.overlay->blocksTouch = false;
  // Delayed by the glow's own fade time, so the overlay starts to fade when the glow has gone.
  tween::Fade(*_parts.overlay, 0, kFadeTime).Delay(kFadeTime);
  tween::Fade(*_parts.overlayGlow, 0, kFadeTime);
  ChangeState(Closing);
  co_await Seconds(kStateChangeTimeDelay * kStateChange_ClosingDelayScale);

  ChangeState(Destroying);
  node().Destroy();
}

}  // namespace game
