/*
 * Moves the player to a chosen level for debugging. SetDebugLevelProgressData adjusts the
 * requested level, moves the profile, draws and saves the stages, updates the reward progress,
 * reloads the current scene and refreshes the boosters. The profile must move before the stages
 * are prepared, since their level is read back from it. Levels count from zero.
 */
#include "tools/debug/debug_level_selector.hpp"

#include "core/boot/scenes_system.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/progression/progression_rewards_model.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/difficulty/hard_stages.hpp"
#include "level/difficulty/stage_difficulty_core.hpp"
#include "level/master/master_mode.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game::DebugLevelSelector {
namespace {

// Splits one level number between campaign and master mode. If the last campaign level is 99,
// master mode starts at 100: a selection of 120 gives campaign level 100 and master level 20,
// while 40 gives 40 and 0. The pool index comes last because it is worked out from the new master
// level.
void MoveProfile(UserProfile& profile, int levelSelection) {
  const int lastInRanges = MasterMode::GetLastCampaingLevelIndex();
  const int firstMaster = lastInRanges == -1 ? ScenarioRunner::GetTotalPuzzleContentLevelCount() : lastInRanges + 1;
  profile.SetCampaignLevel(std::min(levelSelection, firstMaster));
  profile.SetMasterLevel(std::max(levelSelection - firstMaster, 0));
  profile.SetMasterPoolIndex(DebugCalculateMasterModeIndex(profile));
}

ScenarioStagesData PrepareStages(int level) {
  // What the level being left has drawn, and how far it got, must not carry over.
  StageDifficultyCore::didCompleteLevel();
  V::Save(A::CURRENT_SCENARIO_LAST_COMPLETED_STAGE, 0);
  V::Save(A::CURRENT_SCENARIO_SKIP_STAGE_PURCHASES_COUNT, 0);

  ScenarioStagesData stages;
  for (int stage = 0; stage < kStagesPerLevel; ++stage) {
    const PuzzleDifficulty type = ScenarioRunner::StageDifficulty(level, stage);
    const int items = StageDifficultyCore::Instance().getStageInfo(level, stage, type).difficulty;
    // A stage without a pattern is logged and left unset, and the others are still prepared. The
    // log counts from one, so level 4, stage 0 reads as level 5, stage 1.
    if (const auto header = ScenarioRunner::SelectPuzzleByLevel(level, stage)) {
      stages.SetStage(stage, {type, header->uid, items, header->name});
    } else {
      Logger::Error(fmt::format("The level selector found no pattern for level {}, stage {}", level + 1, stage + 1));
    }
    // Clears the draw after every stage, so that none carries over into the next.
    StageDifficultyCore::didCompleteLevel();
  }
  return stages;
}

}  // namespace

void SetDebugLevelProgressData(int levelSelection, UserProfile& userProfile, const PuzzleByLevelPool& puzzles) {
  GameAnalytics::TrackLevelFailedOnApplicationQuitOrDebug(LevelCompleteType::FAIL_DEBUG);
  // Once all content is completed the request is ignored in favour of the last pattern: 50
  // patterns give level 49. The check for an empty pool avoids a level of -1.
  if (ScenarioRunner::IsPuzzleContentCompleted() && !puzzles.patterns.empty())
    levelSelection = static_cast<int>(puzzles.patterns.size()) - 1;
  if (!TutorialMaster::IsTutorialEnabled() && levelSelection < TutorialPuzzles::totalPremadePuzzleLvl) {
    levelSelection = TutorialMaster::totalPuzzleTutorialLvl;
  }

  const Game& root = *Game::Instance();
  MoveProfile(userProfile, levelSelection);
  PrepareStages(userProfile.CurrentLevel()).Save();
  SetProgressRewardData(userProfile, levelSelection);
  root.ScenesSystem().LoadScene(root.ScenesSystem().CurrentScene());
  RefreshBoosterLabels(levelSelection);
}

// Wraps the master level around the pool: level 20 with 8 patterns gives index 4. An empty pool
// gives 0 instead of a division by zero.
int DebugCalculateMasterModeIndex(const IUserProfile& profile) {
  const auto size = static_cast<int>(Game::Instance()->Data().Puzzle().MasterMode().save.puzzles.patterns.size());
  return size > 0 ? profile.MasterLevel() % size : 0;
}

// The campaign level picks the reward, and the selected level gives the progress towards it. With
// the key at 5 and the backpack at 12, campaign level 3 is in the key segment at 3, and level 8 in
// the backpack segment at 3.
RewardData ProgressRewardData(const ProgressionRewardsSettings& settings, int campaignLevel, int levelSelection) {
  using enum ProgressionRewardType;
  const auto segment = [&settings](ProgressionRewardType type, int current) {
    return RewardData{settings.SegmentSize(static_cast<int>(type)), current, current - 1, type};
  };
  const int keyAt = settings.LocationUnlockedAtLevel;
  const int backpackAt = settings.BackpackUnlockedAtLevel;
  if (campaignLevel < keyAt) return segment(Key, levelSelection);
  if (campaignLevel < backpackAt) return segment(Backpack, levelSelection - keyAt);

  const int chestSize = settings.SegmentSize(static_cast<int>(Chest));
  const int sinceBackpack = levelSelection - backpackAt;
  // With the backpack at 12 and a chest size of 10, level 22 still shows 10, a full first chest,
  // because the comparison is strict. Level 25 wraps to 13 % 10, which is 3. A chest size of zero
  // never reaches the modulo.
  const bool pastFirstChest = chestSize > 0 && levelSelection > (backpackAt > 0 ? backpackAt : keyAt) + chestSize;
  return segment(Chest, pastFirstChest ? sinceBackpack % chestSize : sinceBackpack);
}

void SetProgressRewardData(const IUserProfile& profile, int levelSelection) {
  const Game& root = *Game::Instance();
  root.ProgressionRewardsModel().DebugSetRewardData(
      ProgressRewardData(root.Settings().ProgressionReward(), profile.CampaignLevel(), levelSelection));
}

void RefreshBoosterLabels(int level) {
  Booster_label::CanPurchaseBoostersOnLevel(level);
  // Either instance may be absent, so each is checked before use.
  if (Panel_boosters::Instance) Panel_boosters::Instance->Refresh();
  if (BoostersController::Instance) BoostersController::Instance->UpdateStates(true);
}

}  // namespace game::DebugLevelSelector
