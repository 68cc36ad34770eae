// Each part's loading stands beside its saving, so that the two stay in step.
#include "core/data/visitors.hpp"

#include "core/data/saved_json.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/user_settings.hpp"
#include "core/text/string_extension.hpp"
#include "economy/hearts/hearts_data.hpp"
#include "economy/progression/progression_rewards_data.hpp"
#include "economy/wallet/resources_helper.hpp"
#include "economy/wallet/resources_model.hpp"
#include "level/content/data_utilities.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/master/master_mode.hpp"
#include "monetisation/analytics/play_session_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/vip/vip_data.hpp"
#include "perks/catalogue/perks_data.hpp"

namespace game {
namespace {

// A switch is stored inverted, so that an absent key reads as on.
constexpr std::pair<const char*, bool UserSettings::*> kSwitches[] = {
    {A::HAPTICS, &UserSettings::buttonsHaptics},
    {A::PUZZLE_HAPTICS, &UserSettings::puzzleHaptics},
    {A::MUSIC, &UserSettings::music},
    {A::SOUNDS, &UserSettings::sounds},
    {A::SHADOWS, &UserSettings::shadows},
};

// Only a stored 1 counts as set. An absent key gives 0 and so false, and a stray 2 or -1 is false
// as well.
bool LoadFlag(std::string_view key) { return V::GetInt(key) == 1; }
void SaveFlag(std::string_view key, bool flag) { V::Save(key, flag ? 1 : 0); }

// Only the low 32 bits are stored. Those of "never" are all ones; any other time reads as unsigned, to last past 2038.
std::int64_t LoadClaimTime(std::string_view key) {
  // An absent key gives 0, which loads as time 0 and not as never. For a late time, 2147483648 is
  // stored as -2147483648, and the unsigned cast turns it back into 2147483648; widened directly,
  // it would stay negative.
  const int stored = V::GetInt(key);
  return stored == -1 ? VIPData::kNever : static_cast<std::uint32_t>(stored);
}
// Times from 0 to 4294967294 survive the round trip. 4294967295 has the same low bits as never and
// would load as that.
void SaveClaimTime(std::string_view key, std::int64_t time) { V::Save(key, static_cast<std::int32_t>(time)); }

// The key holds the enumerator's name, so reordering MECHANICS keeps the saved flags, while
// renaming an entry loses its flag.
std::string IntroductionKey(MECHANICS mechanic) { return A::IS_MECHANICS_INTRODUCTION_SHOWN + EnumName(mechanic); }
// Here the key holds the enumerator's number, so renaming a ProductType is harmless, while
// renumbering one would hand its saved count to another product.
std::string PurchasesKey(ProductType type) { return A::BUY_OPTION_INDEX + std::to_string(static_cast<int>(type)); }

}  // namespace

// The saved amount is added to what the wallet holds, not set, so this expects a wallet that
// starts empty. Loading 5 coins into a wallet that already has 5 would ask for 5 more.
void LoadFromPreferencesVisitor::Visit(ResourcesModel& wallet) {
  for (const ResourceType type : kResourceTypes) {
    wallet.Add(type, V::GetInt(ResourcesHelper::ResourceTypeToSaveKey(type)), ResourceFlow::INITIAL_VALUE);
  }
}

// Writes just the types found in `amounts`; a type missing from the map keeps the value stored for
// it earlier.
void SaveToPreferencesVisitor::Visit(ResourcesModel& /*wallet*/, const std::map<ResourceType, int>& amounts) {
  for (const auto& [type, amount] : amounts) V::Save(ResourcesHelper::ResourceTypeToSaveKey(type), amount);
}

// GetCount holds the counters between 0 and 1,000,000, so a damaged -3 loads as 0. The count of
// levels completed since the start is left out here and in the save, and so begins at 0 in a new
// profile.
void LoadFromPreferencesVisitor::Visit(UserProfile& profile) {
  profile.SetCampaignLevel(V::GetCount(A::CURRENT_LEVEL));
  profile.SetMasterLevel(V::GetCount(A::CURRENT_MASTER_LEVEL));
  profile.SetMasterPoolIndex(V::GetCount(A::CURRENT_MASTER_LEVEL_POOL_INDEX));
  profile.SetLastTimeRateAppWasDisplayed(V::GetCount(A::LAST_TIME_RATEAPP_DISPLAYED));
  profile.SetAppRated(V::GetInt(A::APP_RATED));
}

void SaveToPreferencesVisitor::Visit(UserProfile& profile) {
  V::Save(A::CURRENT_LEVEL, profile.CampaignLevel());
  V::Save(A::CURRENT_MASTER_LEVEL, profile.MasterLevel());
  V::Save(A::CURRENT_MASTER_LEVEL_POOL_INDEX, profile.MasterPoolIndex());
  V::Save(A::LAST_TIME_RATEAPP_DISPLAYED, profile.LastTimeRateAppWasDisplayed());
  V::Save(A::APP_RATED, profile.AppRated());
}

// The two times need LoadClaimTime, because a plain GetInt would turn never into -1 and late times
// into negative ones.
void LoadFromPreferencesVisitor::Visit(VIPData& vip) {
  vip.previousClaimTime = LoadClaimTime(A::VIP_PREVIOUS_CLAIM_TIME);
  vip.plannedClaimTime = LoadClaimTime(A::VIP_PLANNED_CLAIM_TIME);
  vip.wasEverBought = LoadFlag(A::VIP_WAS_EVER_BOUGHT);
  vip.VIPDialogForceShowCount = V::GetCount(A::VIP_FORCE_SHOW_COUNT);
}

void SaveToPreferencesVisitor::Visit(VIPData& vip) {
  SaveClaimTime(A::VIP_PREVIOUS_CLAIM_TIME, vip.previousClaimTime);
  SaveClaimTime(A::VIP_PLANNED_CLAIM_TIME, vip.plannedClaimTime);
  SaveFlag(A::VIP_WAS_EVER_BOUGHT, vip.wasEverBought);
  V::Save(A::VIP_FORCE_SHOW_COUNT, vip.VIPDialogForceShowCount);
}

void LoadFromPreferencesVisitor::Visit(PerksData& perks) {
  perks.questionmarkPerksUsagesCount = V::GetCount(A::QUESTIONMARK_PERKS_USAGES_COUNT);
  perks.vipPerkUsed = V::GetCount(A::VIP_PERKS_USED);
}

void SaveToPreferencesVisitor::Visit(PerksData& perks) {
  V::Save(A::QUESTIONMARK_PERKS_USAGES_COUNT, perks.questionmarkPerksUsagesCount);
  V::Save(A::VIP_PERKS_USED, perks.vipPerkUsed);
}

void LoadFromPreferencesVisitor::Visit(UserSettings& settings) {
  // A stored 0 or an absent key turns the switch on; 1, or any other number, turns it off.
  for (const auto& [key, isOn] : kSwitches) settings.*isOn = V::GetInt(key) == 0;
}

void SaveToPreferencesVisitor::Visit(UserSettings& settings) {
  // The flip must match the one in loading: on is written as 0 and off as 1.
  for (const auto& [key, isOn] : kSwitches) SaveFlag(key, !(settings.*isOn));
}

void LoadFromPreferencesVisitor::Visit(HeartsData& hearts) {
  // An absent key gives 0 here, whatever the part held before.
  hearts.Cooldown = V::GetFloat(A::HEARTS_COOLDOWN);
  hearts.HeartsForAdNextTime = V::GetFloat(A::HEARTS_FOR_AD_NEXT_TIME);
}

void SaveToPreferencesVisitor::Visit(HeartsData& hearts) {
  V::Save(A::HEARTS_COOLDOWN, hearts.Cooldown);
  V::Save(A::HEARTS_FOR_AD_NEXT_TIME, hearts.HeartsForAdNextTime);
}

void LoadFromPreferencesVisitor::Visit(PlaySessionData& session) {
  // Kept as text because the preference store's whole numbers are plain ints, while this value is
  // parsed as a long. If the text cannot be parsed, the session keeps the end time it already has.
  session.Session_EndTime =
      StringExtension::TryParseLong(V::GetString(A::SESSION_ENDTIME)).value_or(session.Session_EndTime);
}

void SaveToPreferencesVisitor::Visit(PlaySessionData& session) {
  V::Save(A::SESSION_ENDTIME, std::to_string(session.Session_EndTime));
}

// Adds to the set without clearing it, so a mechanic that is already there stays even when its
// flag is not set.
void LoadFromPreferencesVisitor::Visit(std::set<MECHANICS>& introduced) {
  for (const MECHANICS mechanic : EnumValues<MECHANICS>()) {
    if (LoadFlag(IntroductionKey(mechanic))) introduced.insert(mechanic);
  }
}

void SaveToPreferencesVisitor::Visit(const std::set<MECHANICS>& introduced) {
  // Walks the enumeration and not the set, so that a mechanic taken out of the set is written as 0
  // instead of keeping an old 1.
  for (const MECHANICS mechanic : EnumValues<MECHANICS>())
    SaveFlag(IntroductionKey(mechanic), introduced.contains(mechanic));
}

void LoadFromPreferencesVisitor::Visit(StoreData& store) {
  // Makes an entry for each product type, also at 0, so that the save, which walks this map,
  // covers them.
  for (const ProductType type : EnumValues<ProductType>())
    store.coinsPurchasesCount[type] = V::GetCount(PurchasesKey(type));
  store.noAdsPurchased = LoadFlag(A::IS_NO_ADS_PURCHASED);
  store.noAdsDialogShown = LoadFlag(A::IS_NO_ADS_DIALOG_SHOWN);
}

void SaveToPreferencesVisitor::Visit(StoreData& store) {
  for (const auto& [type, count] : store.coinsPurchasesCount) V::Save(PurchasesKey(type), count);
  SaveFlag(A::IS_NO_ADS_PURCHASED, store.noAdsPurchased);
  SaveFlag(A::IS_NO_ADS_DIALOG_SHOWN, store.noAdsDialogShown);
}

void LoadFromPreferencesVisitor::Visit(ProgressionRewardsData& rewards) {
  // Left empty when the text is absent, is "null" or has nothing readable in it; the two counts
  // below load regardless.
  rewards.RewardData = V::GetRecord<RewardData>(A::PROGRESSION_REWARD_DATA);
  rewards.ProgressionRewardsGiven = V::GetCount(A::PROGRESSION_REWARDS_GIVEN);
  rewards.ProgressionRewardsVariant = V::GetCount(A::PROGRESSION_REWARDS_VARIANT);
}

void SaveToPreferencesVisitor::Visit(ProgressionRewardsData& rewards) {
  V::SaveRecord(A::PROGRESSION_REWARD_DATA, rewards.RewardData);
  V::Save(A::PROGRESSION_REWARDS_GIVEN, rewards.ProgressionRewardsGiven);
  V::Save(A::PROGRESSION_REWARDS_VARIANT, rewards.ProgressionRewardsVariant);
}

void LoadFromJsonVisitor::Visit(AllPuzzleData& puzzles) { puzzles.allPuzzles = DataUtilities::GetLedgerData(); }

// Mind the order: the profile comes last here but goes before the puzzles in InitMasterModeData.
void LoadFromJsonVisitor::Visit(MasterModeData& masterMode, AllPuzzleData& puzzles, IUserProfile& profile) {
  MasterMode::InitMasterModeData(masterMode, profile, puzzles);
}

void SaveToPreferencesVisitor::Visit(MasterModeData& masterMode, UserProfile& profile) {
  // Without new master mode data nothing is touched, and the stored record, level and pool index
  // stay as they are.
  if (!MasterMode::NewMasterModeDataCreated) return;
  // Unless the level is to be kept, new data starts from level 0 and pool index 0. The level is
  // also written to its key here, so the stored 0 does not depend on whether the profile is saved
  // before or after this visit.
  if (!MasterMode::KeepMasterModeLevel) {
    profile.SetMasterLevel(0);
    V::Save(A::CURRENT_MASTER_LEVEL, 0);
    masterMode.masterModePoolIndexSave = 0;
  }
  // This only updates the profile; the index reaches its key when the profile itself is visited.
  profile.SetMasterPoolIndex(masterMode.masterModePoolIndexSave);
  V::SaveRecord(A::MASTER_MODE_DATA, masterMode.save);
}

}  // namespace game
