/*
 * Owns the player's data, loads it on construction and saves it whenever `Save()` is called, by
 * the autosave timer or by other code. The parts in `Plain()` are visited in turn, both to load
 * and to save. The puzzle data is built after them from the loaded profile, and on saving only its
 * mechanics data is visited here. A `Flush()` of the preferences ends each save and decides what
 * `Save()` returns.
 */
#include "core/data/data.hpp"

#include <limits>

#include "core/data/user_profile.hpp"
#include "core/data/user_settings.hpp"
#include "core/data/visitors.hpp"
#include "core/logger.hpp"
#include "core/time/timer.hpp"
#include "economy/hearts/hearts_data.hpp"
#include "economy/progression/progression_rewards_data.hpp"
#include "economy/wallet/resources_model.hpp"
#include "engine/services/services.hpp"
#include "level/content/puzzle_data.hpp"
#include "monetisation/analytics/analytics_model.hpp"
#include "monetisation/analytics/play_session_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/vip/vip_data.hpp"
#include "perks/catalogue/perks_data.hpp"

namespace game {
namespace {

constexpr int kAutosaveSeconds = 60;

}  // namespace

struct Data::Parts {
  // The puzzle data is not among them: it needs the loaded profile, and loads itself.
  std::array<ISaveableData*, 9> Plain() {
    // The count is part of the return type, so a tenth part needs the 9 raised. A part left out of
    // this list is skipped by both the load and the save loop.
    return {&resources, &profile, &vip, &perks, &userSettings, &playSession, &hearts, &progressionRewards, &store};
  }

  SaveToPreferencesVisitor toPreferences;
  LoadFromPreferencesVisitor fromPreferences;
  LoadFromJsonVisitor fromJson;

  ResourcesModel resources;
  UserProfile profile;
  VIPData vip;
  PerksData perks;
  UserSettings userSettings;
  game::PlaySessionData playSession;
  HeartsData hearts;
  ProgressionRewardsData progressionRewards;
  AnalyticsData analytics;
  StoreData store;
  // Empty until the constructor has loaded the profile. It is declared after `profile` and the
  // visitors it is given, so it is destroyed before them.
  std::optional<PuzzleData> puzzle;

  Timer autosave{kAutosaveSeconds, std::numeric_limits<float>::max()};
  // A disk that stays full would repeat its report at every autosave: it is told once, until a save goes through.
  bool failing = false;
};

Data::Data() : _parts(std::make_unique<Parts>()) {
  Parts& parts = *_parts;
  for (ISaveableData* part : parts.Plain()) part->AcceptLoadVisitor(parts.fromPreferences);
  parts.puzzle.emplace(parts.profile, parts.fromPreferences, parts.toPreferences, parts.fromJson);
  // A tick may come only from here on: `Save()` dereferences `puzzle`, which was empty until the
  // line above.
  parts.autosave.OnTick.Add(this, &Data::Save);
  parts.autosave.Start();
}

// Calls no `Save()` itself, so changes since the last one need a save beforehand.
Data::~Data() = default;

bool Data::Save() {
  for (ISaveableData* part : _parts->Plain()) part->AcceptSaveVisitor(_parts->toPreferences);
  _parts->puzzle->MechanicsDataEditable().AcceptSaveVisitor(_parts->toPreferences);
  const auto problem = services().preferences.Flush();
  // `exchange` sets the flag and returns its old value. Of the outcomes fail, fail, succeed, fail,
  // the first and the last are logged.
  if (problem && !std::exchange(_parts->failing, true)) Logger::Error("The game could not be saved: " + *problem);
  if (!problem) _parts->failing = false;
  // These problems are logged at every save and do not change the result, which depends on
  // `Flush()` alone.
  for (const std::string& told : services().preferences.TakeProblems()) Logger::Error(told);
  return !problem;
}

IResourcesModel& Data::Resources() const { return _parts->resources; }
IUserProfile& Data::Profile() const { return _parts->profile; }
IPuzzleData& Data::Puzzle() const { return *_parts->puzzle; }
IAnalyticsData& Data::Analytics() const { return _parts->analytics; }
IStoreData& Data::Store() const { return _parts->store; }
IVIPData& Data::VIP() const { return _parts->vip; }
IProgressionRewardsData& Data::ProgressionReward() const { return _parts->progressionRewards; }

const IHeartsData& Data::Hearts() const { return _parts->hearts; }
const IPerksData& Data::Perks() const { return _parts->perks; }

UserProfile& Data::ProfileEditable() const { return _parts->profile; }
UserSettings& Data::UserSettingsEditable() const { return _parts->userSettings; }
VIPData& Data::VIPEditable() const { return _parts->vip; }
PerksData& Data::PerksEditable() const { return _parts->perks; }
PuzzleData& Data::PuzzleEditable() const { return *_parts->puzzle; }
HeartsData& Data::HeartsEditable() const { return _parts->hearts; }
StoreData& Data::StoreEditable() const { return _parts->store; }
AnalyticsData& Data::AnalyticsEditable() const { return _parts->analytics; }
ProgressionRewardsData& Data::ProgressionRewardsDataEditable() const { return _parts->progressionRewards; }
PlaySessionData& Data::PlaySessionData() const { return _parts->playSession; }

}  // namespace game
