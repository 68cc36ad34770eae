// Presents the reward of a full segment, waits for Claim, then goes.
#pragma once

#include "economy/progression/i_progression_reward_view_source.hpp"
#include "economy/progression/progression_step.hpp"

namespace game {

// Declared in the order in which the dialog passes through them, once each. Claim ends
// WaitingForInput; the steps between the other states after None are timed by the dialog itself.
enum class ClaimProgressionRewardDialogState {
  None,
  Initializing,
  Opening,
  SpawningRewards,
  WaitingForInput,
  ProcessingRewards,
  Closing,
  Destroying,
};

struct RewardEssentials {
  // Amounts in the order coins, undo, shuffle, erase; 0 means that the kind is not in the chest.
  ChestContent rewardVariant;
  // Its children are where a chest's items land.
  Ref<Node> RewardContainer;
};

// The side of the dialog that a reward source and its view get to see. Listeners add themselves to
// the event directly, and State() already gives the new state when it is raised.
class IClaimProgressionRewardDialog {
 public:
  virtual ~IClaimProgressionRewardDialog() = default;

  Event<ClaimProgressionRewardDialogState> StateChanged;

  virtual ProgressionRewardType RewardType() const = 0;
  virtual ClaimProgressionRewardDialogState State() const = 0;
  virtual RewardEssentials GetRewardEssentials() const = 0;
};

class ClaimProgressionRewardDialog final : public Component, public IClaimProgressionRewardDialog {
 public:
  struct Parts {
    Ref<CanvasGroup> overlay;
    Ref<CanvasGroup> overlayGlow;
    Ref<Node> title;
    Ref<Text> claimRewardTextUpper;
    Ref<Node> rewardsContainer;
    Ref<Node> btnClaim;
    // Each carries a `ProgressionRewardSource` and its view.
    Ref<Node> keyRewardSource;
    Ref<Node> backpackRewardSource;
    Ref<Node> chestRewardSource;
  };
  explicit ClaimProgressionRewardDialog(Parts parts) : _parts(parts) {}

  // Starts the presentation straight away. Until it is called, the type reads as Key and the
  // amounts are the defaults.
  void Init(const ChestContent& rewardsVariant, ProgressionRewardType type);
  void Claim();

  ProgressionRewardType RewardType() const override { return _rewardType; }
  ClaimProgressionRewardDialogState State() const override { return _state; }
  // The container still holds the slots that are not needed; those are inactive.
  RewardEssentials GetRewardEssentials() const override { return {_rewardsVariant, _parts.rewardsContainer}; }

 private:
  void SetRewards(const ChestContent& rewardsVariant);
  void SetSlotsForRewards(int amount);
  void SetRewardSource(ProgressionRewardType type);
  void SetText(std::string text);
  void SetRewardViewVisuals();
  void LinkToRewardSource(Node& rewardSourceObject);
  void ChangeState(ClaimProgressionRewardDialogState state);
  Routine Present();
  Routine Dismiss();

  Parts _parts;
  ClaimProgressionRewardDialogState _state = ClaimProgressionRewardDialogState::None;
  ProgressionRewardType _rewardType = ProgressionRewardType::Key;
  ChestContent _rewardsVariant{};
  // Both refs belong to the source picked for _rewardType. They are used up to the last wait of
  // Present and not in Dismiss, during which the source destroys its own node.
  Ref<Node> _rewardSourceObject;
  Ref<IRewardViewSource> _rewardSource;
};

}  // namespace game
