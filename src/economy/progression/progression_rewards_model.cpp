/*
 * Works out the step for a won level and pays a full segment's reward in the same call.
 * CompleteLevel creates a segment if no sound one is saved, moves it on by one, and if that fills
 * it, claims and clears it. The saved data is changed in place, while the returned step holds
 * copies, so the dialog can still present the reward afterwards.
 */
#include "economy/progression/progression_rewards_model.hpp"

#include "core/data/user_profile.hpp"
#include "economy/progression/claim_progression_reward_dialog.hpp"
#include "economy/progression/progression_rewards_data.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/perks.hpp"

namespace game {
namespace {

constexpr int kChestSegment = static_cast<int>(ProgressionRewardType::Chest);
constexpr int kCurrentProgressOnCreate = 0;

void GrantCharges(BoosterType booster, PERKS perk, int amount) {
  // The bar keeps its old count, so as not to give the chest away.
  Boosters_Currency::Add(booster, amount, false);
  GameAnalytics::TrackResourceMovement(perk, ResourceFlow::CHEST_REWARD, amount);
}

}  // namespace

// Takes the sizes off the level count one by one. With sizes 3, 5 and 4, ten wins leave 7, then 2,
// which is 2 of 4 towards the chest. A size of 0 is passed over, as no level is below it.
RewardData SegmentAfter(int levelsWon, const ProgressionRewardsSettings& settings) {
  int level = std::max(levelsWon, 0);
  for (int segment = 0; segment <= kChestSegment; ++segment) {
    const int size = settings.SegmentSize(segment);
    if (level < size)
      return ProgressionRewardsModel::CreateRewardData(size, level, static_cast<ProgressionRewardType>(segment));
    level -= size;
  }
  // Reached when the wins cover all the segments, as 12 do with 3, 5 and 4. The chest then starts
  // again at 0, however many wins are left over, and its size is at least 1.
  const int chestSize = std::max(settings.SegmentSize(kChestSegment), 1);
  return ProgressionRewardsModel::CreateRewardData(chestSize, kCurrentProgressOnCreate, ProgressionRewardType::Chest);
}

ProgressionRewardsModel::ProgressionRewardsModel(ProgressionRewardsData& data,
                                                 const ProgressionRewardsSettings& settings, Template claimDialog,
                                                 IResourcesModel& wallet, const IUserProfile& profile)
    : _data(data), _settings(settings), _claimDialog(std::move(claimDialog)), _wallet(wallet), _profile(profile) {}

ProgressionStep ProgressionRewardsModel::CompleteLevel() {
  if (!_data.RewardData || !_data.RewardData->IsSound()) CreateProgressionRewardNew();
  Progress();
  ProgressionStep step{.segment = *_data.RewardData};
  if (!step.segment.IsFull()) return step;
  // The claim reads the type and the variant, so it has to come before the reset, which clears one
  // and moves the other.
  step.chest = ClaimRewards();
  ResetRewardProgressionData();
  return step;
}

Ref<ClaimProgressionRewardDialog> ProgressionRewardsModel::CreateClaimRewardWindow(const ProgressionStep& step) const {
  const auto dialog = Instantiate(_claimDialog).Get<ClaimProgressionRewardDialog>();
  // Only shows the reward: CompleteLevel has paid it already.
  dialog->Init(step.chest, step.segment.Type);
  return dialog;
}

RewardData ProgressionRewardsModel::CreateRewardData(int max, int current, ProgressionRewardType type) {
  return {.Max = max, .Current = current, .Type = type};
}

void ProgressionRewardsModel::DebugSetRewardData(const RewardData& data) { _data.RewardData = data; }

// The profile already counts the level just won.
void ProgressionRewardsModel::CreateProgressionRewardNew() {
  // One less, because Progress adds the level just won: at a count of 3 the segment starts from 2
  // wins and then moves to 3.
  _data.RewardData = SegmentAfter(_profile.CampaignLevel() - 1, _settings);
}

void ProgressionRewardsModel::Progress() {
  RewardData& segment = *_data.RewardData;
  // Kept as the point from which the bar starts to fill.
  segment.Previous = segment.Current;
  if (!segment.IsFull()) ++segment.Current;
}

ChestContent ProgressionRewardsModel::ClaimRewards() {
  ChestContent chest{};
  TryLoopVariantToStart();
  // A key or backpack returns zeros and pays nothing here. The check for an empty table also
  // guards the row lookup below.
  if (_data.RewardData->Type != ProgressionRewardType::Chest || _settings.ChestRewards.empty()) return chest;

  const std::vector<int>& row = _settings.ChestRewards[_data.ProgressionRewardsVariant];
  // Entries missing from a short row stay 0, negative ones become 0 and surplus ones are ignored:
  // {50, -1} gives {50, 0, 0, 0}.
  for (std::size_t i = 0; i < std::min(row.size(), chest.size()); ++i) chest[i] = std::max(row[i], 0);
  const auto [coins, undo, shuffle, erase] = chest;
  _wallet.Add(ResourceType::Coin, coins, ResourceFlow::CHEST_REWARD);
  GrantCharges(BoosterType::UNDO, PERKS::PERK_BOOSTER_UNDO, undo);
  GrantCharges(BoosterType::SHUFFLE, PERKS::PERK_BOOSTER_SHUFFLE, shuffle);
  GrantCharges(BoosterType::ERASE, PERKS::PERK_BOOSTER_ERASE, erase);
  return chest;
}

void ProgressionRewardsModel::ResetRewardProgressionData() {
  ++_data.ProgressionRewardsGiven;
  // Moves on after a claim of any type, so the key and the backpack use up a row each too.
  ++_data.ProgressionRewardsVariant;
  TryLoopVariantToStart();
  _data.RewardData.reset();
}

// The table may have become shorter since the variant was saved.
void ProgressionRewardsModel::TryLoopVariantToStart() {
  // An empty table also gives 0, although it has no row 0.
  if (_data.ProgressionRewardsVariant < 0 || _data.ProgressionRewardsVariant >= std::ssize(_settings.ChestRewards))
    _data.ProgressionRewardsVariant = 0;
}

}  // namespace game
