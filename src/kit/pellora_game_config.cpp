/*
 * Ties each remote key to its field of `PelloraGameConfig` through the table `kFields`. Lookups,
 * lists of keys, reads and writes by key all go through this table, so a field that is missing
 * from it cannot be reached from a remote document. `BuiltIn` starts from the initial values in
 * the struct and fills the JSON texts and one plain text from asset files. `Set`, `Number` and
 * `Restore` visit the member pointer, so the field's own type decides how a value is handled.
 */
#include "kit/pellora_game_config.hpp"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/data/records.hpp"

namespace kit {
namespace {

using engine::Json;
using Config = PelloraGameConfig;

// A member pointer names a field without naming an object, so one constant table serves every
// configuration. `holdsJson` goes with text fields only: on a number it would make `BuiltIn`
// throw, since `Text` refuses numbers.
struct Field {
  std::string_view key;
  std::variant<int Config::*, float Config::*, std::string Config::*> member;
  bool holdsJson;
};

// The record has more fields than Boost.Describe can list.
#define PLAIN(key) \
  Field { #key, &Config::key, false }
// Key and member come from the same token, so they cannot drift apart, and a misspelt name does
// not compile.
#define JSON(key) \
  Field { #key, &Config::key, true }
// A new field of the struct needs a line here as well, and a JSON one also needs its default file.
// The order of the lines is the order in which `Keys` lists them.
constexpr Field kFields[] = {
    PLAIN(debug_isEnabled),
    PLAIN(initial_coins),
    PLAIN(initial_gems),
    PLAIN(lvl_complete_reward_coins_master),
    PLAIN(lvl_complete_reward_coins),
    PLAIN(lvl_complete_reward_gems),
    PLAIN(header_position_threshold),
    PLAIN(perks_first_predefined),
    PLAIN(perks_gamble_slot_from_level),
    PLAIN(perks_heart_spawn_refill_max),
    PLAIN(booster_move_amount),
    PLAIN(inapp_enabled),
    PLAIN(showNoAdsInShop),
    PLAIN(buy_hearths_with_coins),
    PLAIN(item_default_shift_every_lvl_count),
    PLAIN(item_location_shift_every_masterMode_lvl_count),
    PLAIN(price_booster_move_onFail),
    PLAIN(price_booster_move_onFail_increase),
    PLAIN(bonus_character_appear_cooldown),
    PLAIN(stage_difficulty_system),
    PLAIN(unlock_preview_location_customization_price),
    PLAIN(hint_backpack),
    PLAIN(vipPerkUsedMax),
    PLAIN(tileModCover_totalTiles),
    PLAIN(tileModCover_startAtLevel),
    PLAIN(interstitial_min_level),
    PLAIN(tapReminderUpgradesLastLevel),
    PLAIN(stageDifficultyStartingValueEasyOne),
    PLAIN(stageDifficultyStartingValueEasyTwo),
    PLAIN(stageDifficultyStartingValueMedium),
    PLAIN(stageDifficultyStartingValueHard),
    PLAIN(maskOverlayIsActive),
    PLAIN(maskOverlayDelay),
    PLAIN(maskOverlayDelayBoosters),
    PLAIN(maskOverlayAnimDuration),
    PLAIN(minLevelToShowNoAdsDialog),
    PLAIN(tutorialLabelEnabled),
    PLAIN(puzzleMasterModeSeason),
    PLAIN(isStagesProgressBarEnabled),
    PLAIN(banner_enabled),
    PLAIN(numberOfLevelsInSessionToShowNextButton),
    PLAIN(maxLevelToForceShowNextLevelButton),
    PLAIN(location_sequence),
    PLAIN(vip_buy_description),
    PLAIN(privacy_policy_url),
    JSON(remotePuzzleContentDataSimulation),
    JSON(location_upgrades),
    JSON(inapp_pricing),
    JSON(scenarioRawData),
    JSON(scenarioNoPerksRawData),
    JSON(puzzle_campaign_uids),
    JSON(puzzle_starting_uids),
    JSON(heart_system_data),
    JSON(perks_premade),
    JSON(playon_prices_table),
    JSON(boosters_currency),
    JSON(tooltip_eye_toggle),
    JSON(skipStageSettings),
    JSON(vipSettings),
    JSON(backpackReminders),
    JSON(perksReminders),
    JSON(tilesReminders),
    JSON(startNewLocationSettings),
    JSON(TileModificationSettings),
    JSON(perks_info),
    JSON(perks_questionmark_first),
    JSON(mechanics_info_story),
    JSON(mechanics_chance_story),
    JSON(mechanics_info_mastermode),
    JSON(mechanics_chance_mastermode),
    JSON(difficulty_data_info),
    JSON(hardLevelsList),
    JSON(matching_tiles_at_puzzle_top),
    JSON(perksSettings),
    JSON(rateAppSettings),
    JSON(progressionReward),
    JSON(boostersUnlockSettings),
    JSON(levelCompleteGemReward),
    JSON(endLevelSettings),
};
#undef PLAIN
#undef JSON

const Field* FindField(std::string_view key) {
  // The comparison is exact, including case. The result points into the constant table, so it
  // stays valid.
  const auto* found = std::ranges::find(kFields, key, &Field::key);
  return found == std::end(kFields) ? nullptr : found;
}

std::string Config::* TextMember(std::string_view key) {
  const Field* field = FindField(key);
  // `get_if` gives null for a number field, so a number's key is refused in the same way as an
  // unknown one.
  const auto* member = field ? std::get_if<std::string Config::*>(&field->member) : nullptr;
  if (!member) throw std::invalid_argument("No remote text has the key " + std::string(key));
  return *member;
}

bool HoldsNumber(const Field& field) { return !std::holds_alternative<std::string Config::*>(field.member); }

std::string ReadDefault(const std::string& fileName) {
  std::string text = engine::services().assets.Read("config/defaults/" + fileName);
  // Drops the newline that ends a text file, which would otherwise become part of the value. Only
  // one goes: "a\n\n" becomes "a\n".
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

}  // namespace

PelloraGameConfig PelloraGameConfig::BuiltIn() {
  PelloraGameConfig config;
  // Each JSON key needs an asset of its own name: `vipSettings` is read from
  // config/defaults/vipSettings.json.
  for (const std::string& key : JsonKeys()) config.Text(key) = ReadDefault(key + ".json");
  config.vip_buy_description = ReadDefault("vip_buy_description.txt");
  return config;
}

std::vector<std::string> PelloraGameConfig::Keys() {
  std::vector<std::string> keys;
  for (const Field& field : kFields) keys.emplace_back(field.key);
  return keys;
}

bool PelloraGameConfig::Knows(std::string_view key) { return FindField(key) != nullptr; }

std::vector<std::string> PelloraGameConfig::JsonKeys() {
  std::vector<std::string> keys = Keys();
  // The result needs no null test, because these keys were just taken from the table itself.
  std::erase_if(keys, [](const std::string& key) { return !FindField(key)->holdsJson; });
  return keys;
}

std::vector<std::string> PelloraGameConfig::NumberKeys() {
  std::vector<std::string> keys = Keys();
  // Together with `TextKeys` this splits `Keys` in two: each key is in exactly one of the lists.
  std::erase_if(keys, [](const std::string& key) { return !HoldsNumber(*FindField(key)); });
  return keys;
}

std::vector<std::string> PelloraGameConfig::TextKeys() {
  std::vector<std::string> keys = Keys();
  std::erase_if(keys, [](const std::string& key) { return HoldsNumber(*FindField(key)); });
  return keys;
}

void PelloraGameConfig::Set(std::string_view key, const Json& value) {
  const Field* field = FindField(key);
  // `Fail` has to leave by throwing, as `field` is used below without another test.
  if (!field) value.Fail("is not a known key");
  if (value.kind() == Json::Kind::Null) value.Fail("is null");
  // A JSON field can be given as real JSON, such as [1, 2], or as a string that holds it. The
  // first is written back to text here, so readers find a text either way. The string goes on to
  // `ReadInto` like a plain text, and nothing here checks that it parses.
  if (field->holdsJson && (value.kind() == Json::Kind::Object || value.kind() == Json::Kind::Array)) {
    Text(key) = value.Dump();
    return;
  }
  // The lambda is compiled once for each member type, which picks the `ReadInto` for an int, a
  // float or a string.
  std::visit([&](auto member) { engine::ReadInto(value, this->*member); }, field->member);
}

std::string& PelloraGameConfig::Text(std::string_view key) { return this->*TextMember(key); }

const std::string& PelloraGameConfig::Text(std::string_view key) const { return this->*TextMember(key); }

double PelloraGameConfig::Number(std::string_view key) const {
  const Field* field = FindField(key);
  if (!field || !HoldsNumber(*field)) throw std::invalid_argument("No remote number has the key " + std::string(key));
  return std::visit(
      [this](auto member) -> double {
        // The lambda is also compiled for strings, which do not convert to double, so that case
        // needs a branch of its own. It is never taken, because text keys were refused above. A
        // float is widened as it is: 0.97f does not come out equal to the double 0.97.
        if constexpr (std::is_arithmetic_v<std::remove_reference_t<decltype(this->*member)>>) {
          return static_cast<double>(this->*member);
        } else {
          return 0;
        }
      },
      field->member);
}

void PelloraGameConfig::Restore(std::string_view key, const PelloraGameConfig& other) {
  const Field* field = FindField(key);
  if (!field) throw std::invalid_argument("No remote value has the key " + std::string(key));
  // The same member pointer is applied to both objects, so the types match without a check. With
  // the built-in configuration as `other`, this undoes an earlier `Set` of the key.
  std::visit([&](auto member) { this->*member = other.*member; }, field->member);
}

}  // namespace kit
