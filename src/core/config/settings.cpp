/*
 * Turns the remote configuration into one checked copy and a set of typed records, all built when
 * `Settings` is constructed. `WithSoundValues` makes the copy key by key, keeping the built-in
 * value wherever the remote one is refused. The typed records are parsed through `ReadRemoteJson`
 * from `kit::Pellora::gameConfig()`, not from the copy, and some add tests that bounds cannot
 * express. Both ways report through `ReportDamagedRemote`, so a key refused twice is logged once.
 */
#include "core/config/settings.hpp"

#include "board/hints/tiles_reminders_model.hpp"
#include "board/mods/tile_modification_settings.hpp"
#include "core/config/puzzle_settings.hpp"
#include "core/config/remote_bounds.hpp"
#include "core/config/remote_json.hpp"
#include "economy/hearts/heart_system_data.hpp"
#include "economy/level_end/end_level_settings.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "economy/wallet/resource_type.hpp"
#include "meta/locations/start_new_location_settings.hpp"
#include "monetisation/rating/rate_app_model.hpp"
#include "monetisation/store/store_settings.hpp"
#include "monetisation/vip/vip_settings.hpp"
#include "perks/boosters/boosters_settings.hpp"
#include "perks/catalogue/perks_settings.hpp"
#include "perks/reminders/reminders_settings.hpp"

namespace game {
namespace {

// Left empty, it asks for the board's own picture sets.
constexpr std::string_view kOptionalKey = "remotePuzzleContentDataSimulation";
// The key, the backpack and the chests; coins and the charges of three boosters.
constexpr std::size_t kProgressSegments = 3;
constexpr std::size_t kChestEntries = 4;

// Whoever ships the game may set the policy's address in the environment, and a report of it should send them there.
std::string Source(std::string_view key, std::string_view text) {
  // The tests run left to right: `setup()` is asked only once the kit has started, and an empty
  // address never counts as one from the environment.
  const bool fromEnvironment = key == "privacy_policy_url" && !text.empty() && kit::Pellora::isStarted() &&
                               text == kit::Pellora::setup().privacyUrl;
  return fromEnvironment ? " (set by TILEBELT_PRIVACY_URL)" : "";
}

// Some texts are first read deep in a level. Checking all of them here tells whoever ships a bad one at once.
kit::PelloraGameConfig WithSoundValues(const kit::PelloraGameConfig& remote) {
  const kit::PelloraGameConfig& builtIn = kit::Pellora::builtInConfig();
  // A text that is too long, or an address that would not open, is never copied.
  kit::PelloraGameConfig config = builtIn;
  // The copy starts with the built-in values and takes over one key at a time, so a refused key
  // needs no undoing: it is simply not restored.
  for (const std::string& key : kit::PelloraGameConfig::TextKeys()) {
    if (const auto problem = Unusable(key, remote.Text(key))) {
      ReportDamagedRemote(key, *problem + Source(key, remote.Text(key)));
    } else {
      config.Restore(key, remote);
    }
  }
  for (const std::string& key : kit::PelloraGameConfig::NumberKeys()) {
    if (const auto problem = OutOfBounds(key, remote.Number(key))) {
      ReportDamagedRemote(key, *problem);
    } else {
      config.Restore(key, remote);
    }
  }
  for (const std::string& key : kit::PelloraGameConfig::JsonKeys()) {
    std::string& text = config.Text(key);
    const std::string& builtInText = builtIn.Text(key);
    // A text equal to the built-in one needs no parse, which also spares the keys refused in the
    // first loop.
    if (text == builtInText || (text.empty() && key == kOptionalKey)) continue;

    // This message stands when the text parses into the wrong kind. A parse error or a value out
    // of bounds puts its own in place of it.
    std::string problem = "it is the wrong kind of JSON value";
    const auto json = TryFromJson<Json>(text, &problem);
    // The built-in text sets the expected kind by its first character: if it begins with `[`, a
    // remote `{}` is refused. A built-in array must therefore have no space before its bracket.
    const auto kind = builtInText.starts_with('[') ? Json::Kind::Array : Json::Kind::Object;
    if (json && json->kind() == kind) {
      const auto outside = OutOfBounds(key, *json);
      if (!outside) continue;
      problem = *outside;
    }
    ReportDamagedRemote(key, problem);
    text = builtInText;
  }
  return config;
}

bool IsResource(ResourceType type) { return std::ranges::find(kResourceTypes, type) != kResourceTypes.end(); }

// One bad number gives up the whole record: a remote `_maxHearts` of 0 brings back the built-in
// `_cooldownSize` as well.
HeartSystemData ReadHearts() {
  return ReadRemoteJson<HeartSystemData>(
      "heart_system_data", [](const auto& hearts) { return hearts._cooldownSize > 0 && hearts._maxHearts > 0; });
}

// Falls back in two steps. A failed test in the lambda drops the whole remote record. A failed
// `Validate()` afterwards swaps only `spyGlassesRefillment` for the built-in one and keeps the
// remote rewards and durations.
VIPSettings ReadVip() {
  auto vip = ReadRemoteJson<VIPSettings>("vipSettings", [](const VIPSettings& read) {
    const auto isSound = [](const VIPSettingsResourceReward& reward) {
      return IsResource(reward.resourceType) && reward.count >= 0;
    };
    // The price is optional and passes when absent. When present it is held to the same rule as a
    // reward, so a count of 0 is allowed and -1 is not.
    const auto& price = read.spyGlassesRefillment.price;
    return read.showClaimDialogCooldownSec > 0 && read.durationSec > 0 &&
           std::ranges::all_of(read.resourcesRewards, isSound) && (!price || isSound(*price));
  });
  if (!vip.Validate()) {
    vip.spyGlassesRefillment = FromJson<VIPSettings>(kit::Pellora::builtInConfig().vipSettings).spyGlassesRefillment;
  }
  return vip;
}

PuzzleSettings ReadPuzzle() {
  return {.Campaign = ReadRemoteJson<PuzzleByLevelPool>("puzzle_campaign_uids",
                                                        [](const auto& pool) { return !pool.patterns.empty(); }),
          .MatchingTilesAtPuzzleTop = ReadRemoteJson<MatchingTilesAtPuzzleTop>(
              "matching_tiles_at_puzzle_top", [](const auto& matching) { return !matching.values.empty(); })};
}

StartNewLocationSettings ReadStartNewLocation() {
  return ReadRemoteJson<StartNewLocationSettings>("startNewLocationSettings", [](const auto& terms) {
    return IsResource(terms.resourceToExchange) && IsResource(terms.resourceToGet) && terms.exchangeRate >= 0;
  });
}

ProgressionRewardsSettings ReadProgressionReward() {
  auto settings = ReadRemoteJson<ProgressionRewardsSettings>("progressionReward", [](const auto& read) {
    // A least size: longer chests pass. The list needs its own test for being empty, since
    // `all_of` is true of an empty list. Two chests of 4 and 3 numbers are refused because of the
    // second.
    const auto isChest = [](const std::vector<int>& chest) { return chest.size() >= kChestEntries; };
    return read.RewardsProgressSizes.size() >= kProgressSegments && !read.ChestRewards.empty() &&
           std::ranges::all_of(read.ChestRewards, isChest);
  });
  // Runs after the fallback is settled, so it works on the record that is kept, remote or
  // built-in.
  settings.CalculateThresholdsForUnlocks();
  return settings;
}

}  // namespace

// Members are initialised from top to bottom: `remote` refers to `config`, and `boosters` is built
// from `remote`, so neither may move above what it uses. The struct must also stay at one address,
// which the `unique_ptr` gives it, because `remote` refers into it.
struct Settings::Records {
  kit::PelloraGameConfig config = WithSoundValues(kit::Pellora::gameConfig());
  PelloraGameConfigWrapper remote{config};
  HeartSystemData hearts = ReadHearts();
  VIPSettings vip = ReadVip();
  BackpackRemindersSettings backpackReminders = ReadRemoteJson<BackpackRemindersSettings>("backpackReminders");
  PerksRemindersSettings perksReminders = ReadRemoteJson<PerksRemindersSettings>("perksReminders");
  TilesRemindersSettings tilesReminders = ReadRemoteJson<TilesRemindersSettings>("tilesReminders");
  PuzzleSettings puzzle = ReadPuzzle();
  TileModificationSettings tileModification = ReadRemoteJson<TileModificationSettings>("TileModificationSettings");
  // The size is tested before `values[1]` is read, so a list of one entry is refused and not read
  // past its end. `game::` is needed because `Settings` has a method of the same name.
  game::RateAppSettings rateApp = ReadRemoteJson<game::RateAppSettings>(
      "rateAppSettings", [](const auto& rate) { return rate.values.size() >= 2 && rate.values[1] > 0; });
  StartNewLocationSettings startNewLocation = ReadStartNewLocation();
  StoreSettings store = ReadRemoteJson<StoreSettings>("inapp_pricing", &StoreSettings::IsUsable);
  PerksSettings perks = ReadRemoteJson<PerksSettings>("perksSettings");
  ProgressionRewardsSettings progressionReward = ReadProgressionReward();
  LevelCompleteGemReward gemReward = ReadRemoteJson<LevelCompleteGemReward>(
      "levelCompleteGemReward", [](const auto& gems) { return !gems.GemReward.empty(); });
  EndLevelSettings endLevel = ReadRemoteJson<EndLevelSettings>("endLevelSettings");
  BoostersSettings boosters{remote};
};

Settings::Settings() : _records(std::make_unique<Records>()) {}

Settings::~Settings() = default;

// The references handed out here and below point into `_records` and last only as long as the
// `Settings` object.
IRemoteSettings& Settings::Remote() const { return _records->remote; }
const HeartSystemData& Settings::Hearts() const { return _records->hearts; }
const VIPSettings& Settings::Vip() const { return _records->vip; }
const BackpackRemindersSettings& Settings::BackpackReminders() const { return _records->backpackReminders; }
const PerksRemindersSettings& Settings::PerksReminders() const { return _records->perksReminders; }
const TilesRemindersSettings& Settings::TilesReminders() const { return _records->tilesReminders; }
const TileModificationSettings& Settings::TileModification() const { return _records->tileModification; }
const PuzzleSettings& Settings::Puzzle() const { return _records->puzzle; }
const StartNewLocationSettings& Settings::StartNewLocation() const { return _records->startNewLocation; }
const StoreSettings& Settings::Store() const { return _records->store; }
const RateAppSettings& Settings::RateAppSettings() const { return _records->rateApp; }
const ProgressionRewardsSettings& Settings::ProgressionReward() const { return _records->progressionReward; }
const PerksSettings& Settings::Perks() const { return _records->perks; }
const BoostersSettings& Settings::Boosters() const { return _records->boosters; }
const LevelCompleteGemReward& Settings::GemReward() const { return _records->gemReward; }
const EndLevelSettings& Settings::EndLevel() const { return _records->endLevel; }

}  // namespace game
