// The read-only view of the remote configuration. To parse one of its JSON texts, see remote_json.hpp.
#pragma once

#include "core/prelude.hpp"
#include "kit/pellora_game_config.hpp"

namespace game {

// Each accessor is a non-virtual read of one member through `Record()`, so a derived class
// supplies nothing but the record. Numbers come back by value. Texts come back as references into
// the record: they last as long as it does, and a caller that must keep one longer has to copy it.
class IRemoteSettings {
 public:
  virtual ~IRemoteSettings() = default;

  int Debug_isEnabled() const { return Record().debug_isEnabled; }
  int Initial_coins() const { return Record().initial_coins; }
  int Initial_gems() const { return Record().initial_gems; }
  // May be empty even after the checks in settings.cpp, which let an empty text through for this
  // key. Test for that before parsing it.
  const std::string& RemotePuzzleContentDataSimulation() const { return Record().remotePuzzleContentDataSimulation; }
  const std::string& Location_sequence() const { return Record().location_sequence; }
  const std::string& Location_upgrades() const { return Record().location_upgrades; }
  const std::string& Inapp_pricing() const { return Record().inapp_pricing; }
  const std::string& ScenarioRawData() const { return Record().scenarioRawData; }
  const std::string& ScenarioNoPerksRawData() const { return Record().scenarioNoPerksRawData; }
  const std::string& Puzzle_campaign_uids() const { return Record().puzzle_campaign_uids; }
  const std::string& Puzzle_starting_uids() const { return Record().puzzle_starting_uids; }
  int Lvl_complete_reward_coins_master() const { return Record().lvl_complete_reward_coins_master; }
  int Lvl_complete_reward_coins() const { return Record().lvl_complete_reward_coins; }
  int Lvl_complete_reward_gems() const { return Record().lvl_complete_reward_gems; }
  float Header_position_threshold() const { return Record().header_position_threshold; }
  const std::string& Heart_system_data() const { return Record().heart_system_data; }
  int Perks_first_predefined() const { return Record().perks_first_predefined; }
  const std::string& Perks_premade() const { return Record().perks_premade; }
  int Perks_gamble_slot_from_level() const { return Record().perks_gamble_slot_from_level; }
  int Perks_heart_spawn_refill_max() const { return Record().perks_heart_spawn_refill_max; }
  int Booster_move_amount() const { return Record().booster_move_amount; }
  const std::string& Playon_prices_table() const { return Record().playon_prices_table; }
  int Inapp_enabled() const { return Record().inapp_enabled; }
  int ShowNoAdsInShop() const { return Record().showNoAdsInShop; }
  int Buy_hearths_with_coins() const { return Record().buy_hearths_with_coins; }
  int Item_default_shift_every_lvl_count() const { return Record().item_default_shift_every_lvl_count; }
  int Item_location_shift_every_masterMode_lvl_count() const {
    return Record().item_location_shift_every_masterMode_lvl_count;
  }
  const std::string& Boosters_currency() const { return Record().boosters_currency; }
  int Price_booster_move_onFail() const { return Record().price_booster_move_onFail; }
  int Price_booster_move_onFail_increase() const { return Record().price_booster_move_onFail_increase; }
  int Bonus_character_appear_cooldown() const { return Record().bonus_character_appear_cooldown; }
  int Stage_difficulty_system() const { return Record().stage_difficulty_system; }
  int Unlock_preview_location_customization_price() const {
    return Record().unlock_preview_location_customization_price;
  }
  int Hint_backpack() const { return Record().hint_backpack; }
  const std::string& Tooltip_eye_toggle() const { return Record().tooltip_eye_toggle; }
  const std::string& SkipStageSettings() const { return Record().skipStageSettings; }
  // The JSON text. `Settings::Vip()` returns the record, in which `spyGlassesRefillment` may come
  // from the built-in text while the rest is remote.
  const std::string& VipSettings() const { return Record().vipSettings; }
  int VipPerkUsedMax() const { return Record().vipPerkUsedMax; }
  const std::string& BackpackReminders() const { return Record().backpackReminders; }
  const std::string& PerksReminders() const { return Record().perksReminders; }
  const std::string& TilesReminders() const { return Record().tilesReminders; }
  const std::string& StartNewLocationSettings() const { return Record().startNewLocationSettings; }
  int TileModCover_totalTiles() const { return Record().tileModCover_totalTiles; }
  int TileModCover_startAtLevel() const { return Record().tileModCover_startAtLevel; }
  // The member begins with a capital, unlike its neighbours, and so does the key string by which
  // settings.cpp reads the same text.
  const std::string& TileModificationSettings() const { return Record().TileModificationSettings; }
  // The member behind this accessor is `interstitial_min_level`. Some accessors drop the record's
  // underscores, so search for both spellings when tracing a key.
  int InterstitialMinLevel() const { return Record().interstitial_min_level; }
  const std::string& Perks_info() const { return Record().perks_info; }
  const std::string& Perks_questionmark_first() const { return Record().perks_questionmark_first; }
  const std::string& Mechanics_info_story() const { return Record().mechanics_info_story; }
  const std::string& Mechanics_chance_story() const { return Record().mechanics_chance_story; }
  const std::string& Mechanics_info_mastermode() const { return Record().mechanics_info_mastermode; }
  const std::string& Mechanics_chance_mastermode() const { return Record().mechanics_chance_mastermode; }
  const std::string& Difficulty_data_info() const { return Record().difficulty_data_info; }
  const std::string& Vip_buy_description() const { return Record().vip_buy_description; }
  // `Settings` puts the built-in address in place of one that `Unusable` refuses before it wraps
  // the record. An empty address passes that check, so a caller must be ready for an empty text.
  const std::string& Privacy_policy_url() const { return Record().privacy_policy_url; }
  const std::string& HardLevelsList() const { return Record().hardLevelsList; }
  const std::string& MatchingTilesAtPuzzleTop() const { return Record().matching_tiles_at_puzzle_top; }
  int TapReminderUpgradesLastLevel() const { return Record().tapReminderUpgradesLastLevel; }
  const std::string& PerksSettings() const { return Record().perksSettings; }
  const std::string& RateAppSettings() const { return Record().rateAppSettings; }
  int StageDifficultyStartingValueEasyOne() const { return Record().stageDifficultyStartingValueEasyOne; }
  int StageDifficultyStartingValueEasyTwo() const { return Record().stageDifficultyStartingValueEasyTwo; }
  int StageDifficultyStartingValueMedium() const { return Record().stageDifficultyStartingValueMedium; }
  int StageDifficultyStartingValueHard() const { return Record().stageDifficultyStartingValueHard; }
  // The text before any calculation. The record from `Settings::ProgressionReward()` has also been
  // through `CalculateThresholdsForUnlocks()`.
  const std::string& ProgressionReward() const { return Record().progressionReward; }
  int MaskOverlayIsActive() const { return Record().maskOverlayIsActive; }
  float MaskOverlayDelay() const { return Record().maskOverlayDelay; }
  float MaskOverlayDelayBoosters() const { return Record().maskOverlayDelayBoosters; }
  float MaskOverlayAnimDuration() const { return Record().maskOverlayAnimDuration; }
  int MinLevelToShowNoAdsDialog() const { return Record().minLevelToShowNoAdsDialog; }
  int TutoriaLabelEnabled() const { return Record().tutorialLabelEnabled; }
  const std::string& BoostersUnlockSettings() const { return Record().boostersUnlockSettings; }
  int PuzzleMasterModeSeason() const { return Record().puzzleMasterModeSeason; }
  int IsStagesProgressBarEnabled() const { return Record().isStagesProgressBarEnabled; }
  const std::string& LevelCompleteGemReward() const { return Record().levelCompleteGemReward; }
  // Reads `endLevelSettings`. `Settings::EndLevel()` has the same name but returns the parsed
  // record, while this returns the JSON text.
  const std::string& EndLevel() const { return Record().endLevelSettings; }

 private:
  // Called anew by every accessor, so it should be cheap, and it must return a lasting object: a
  // reference to a local would dangle before the accessor could read it. Being private, it can
  // still be overridden, but callers cannot reach the whole record.
  virtual const kit::PelloraGameConfig& Record() const = 0;
};

// Adapts a record that it does not own. `Settings` keeps its checked copy and this view side by
// side: `Initial_coins()` on the view calls `Record()`, which gives back that copy, and the number
// is read straight from it.
class PelloraGameConfigWrapper final : public Object, public IRemoteSettings {
 public:
  // The record must outlive the wrapper. A temporary would bind to this parameter too, and
  // `_record` would dangle once the full expression ended.
  explicit PelloraGameConfigWrapper(const kit::PelloraGameConfig& record) : _record(record) {}

 private:
  const kit::PelloraGameConfig& Record() const override { return _record; }

  // A reference, not a copy: a change made to the record shows in the next accessor call, and the
  // wrapper cannot be assigned to view another one.
  const kit::PelloraGameConfig& _record;
};

}  // namespace game
