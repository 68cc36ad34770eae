// Every tunable number and table of the game. A field is named exactly like its remote key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace kit {

struct PelloraGameConfig {
  // With the texts of config/defaults/ filled in.
  static PelloraGameConfig BuiltIn();
  static std::vector<std::string> Keys();
  static bool Knows(std::string_view key);
  static std::vector<std::string> JsonKeys();
  // Those of a plain number.
  static std::vector<std::string> NumberKeys();
  // Those of a text, JSON or plain.
  static std::vector<std::string> TextKeys();

  // Takes the value over the key's field. Throws `JsonError`, changing nothing, for an unknown key or a wrong type.
  void Set(std::string_view key, const engine::Json& value);
  // Throws for a key that is not a text.
  std::string& Text(std::string_view key);
  const std::string& Text(std::string_view key) const;
  // Throws for a key that is not a number.
  double Number(std::string_view key) const;
  // Takes the key's value from `other`.
  void Restore(std::string_view key, const PelloraGameConfig& other);

  int debug_isEnabled = 1;
  int initial_coins = 200;
  int initial_gems = 0;
  int lvl_complete_reward_coins_master = 20;
  int lvl_complete_reward_coins = 10;
  int lvl_complete_reward_gems = 5;
  float header_position_threshold = 0.97f;
  int perks_first_predefined = 0;
  int perks_gamble_slot_from_level = 0;
  int perks_heart_spawn_refill_max = 2;
  int booster_move_amount = 3;
  int inapp_enabled = 1;
  int showNoAdsInShop = 1;
  int buy_hearths_with_coins = 300;
  int item_default_shift_every_lvl_count = 2;
  int item_location_shift_every_masterMode_lvl_count = 3;
  int price_booster_move_onFail = 60;
  int price_booster_move_onFail_increase = 20;
  int bonus_character_appear_cooldown = 15;
  int stage_difficulty_system = 3;
  int unlock_preview_location_customization_price = 100;
  int hint_backpack = 0;
  int vipPerkUsedMax = 3;
  int tileModCover_totalTiles = 3;
  int tileModCover_startAtLevel = 16;
  int interstitial_min_level = 5;
  int tapReminderUpgradesLastLevel = 10;
  int stageDifficultyStartingValueEasyOne = 5;
  int stageDifficultyStartingValueEasyTwo = 6;
  int stageDifficultyStartingValueMedium = 7;
  int stageDifficultyStartingValueHard = 9;
  int maskOverlayIsActive = 1;
  float maskOverlayDelay = 2.0f;
  float maskOverlayDelayBoosters = 0.1f;
  float maskOverlayAnimDuration = 0.35f;
  int minLevelToShowNoAdsDialog = 5;
  int tutorialLabelEnabled = 1;
  int puzzleMasterModeSeason = 3;
  int isStagesProgressBarEnabled = 1;
  int banner_enabled = 0;
  int numberOfLevelsInSessionToShowNextButton = 5;
  int maxLevelToForceShowNextLevelButton = 10;

  std::string location_sequence = "PARK,BURGER,GIFT,FARM,IT,CANDY,MAGIC,PET,SPORT";
  std::string vip_buy_description;
  std::string privacy_policy_url;

  // JSON texts, which their readers parse.
  std::string remotePuzzleContentDataSimulation;
  std::string location_upgrades;
  std::string inapp_pricing;
  std::string scenarioRawData;
  std::string scenarioNoPerksRawData;
  std::string puzzle_campaign_uids;
  std::string puzzle_starting_uids;
  std::string heart_system_data;
  std::string perks_premade;
  std::string playon_prices_table;
  std::string boosters_currency;
  std::string tooltip_eye_toggle;
  std::string skipStageSettings;
  std::string vipSettings;
  std::string backpackReminders;
  std::string perksReminders;
  std::string tilesReminders;
  std::string startNewLocationSettings;
  std::string TileModificationSettings;
  std::string perks_info;
  std::string perks_questionmark_first;
  std::string mechanics_info_story;
  std::string mechanics_chance_story;
  std::string mechanics_info_mastermode;
  std::string mechanics_chance_mastermode;
  std::string difficulty_data_info;
  std::string hardLevelsList;
  std::string matching_tiles_at_puzzle_top;
  std::string perksSettings;
  std::string rateAppSettings;
  std::string progressionReward;
  std::string boostersUnlockSettings;
  std::string levelCompleteGemReward;
  std::string endLevelSettings;
};

}  // namespace kit
