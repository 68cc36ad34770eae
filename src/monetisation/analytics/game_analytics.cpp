/*
 * Gathers the player's state from the running game and sends it as named events, each with a list
 * of numbers and often a list of texts. The public Track functions set the current level before
 * they send, directly or through one another, so no event depends on a level left over from an
 * earlier call. The helpers in the anonymous namespace read hearts, boosters and backpack and
 * build the JSON texts. No state is kept here: values are read at the moment of the call, so it
 * matters whether a caller reports before or after a change.
 */
#include "monetisation/analytics/game_analytics.hpp"

#include "board/belt/tiles_belt.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "core/utilities/utilities.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "economy/hearts/penalty.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/records.hpp"
#include "kit/pellora.hpp"
#include "level/master/master_mode.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/loader_puzzle_scene.hpp"
#include "meta/loader.hpp"
#include "monetisation/analytics/analytics_model.hpp"
#include "monetisation/analytics/vocabulary.hpp"
#include "perks/boosters/booster.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/cards/element_item_perk.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "ui/buttons/button_type.hpp"

namespace game::GameAnalytics {
namespace {

using kit::Pellora::SetCurrentLevel;
using kit::Pellora::trackEvent;
using kit::Pellora::trackTagEvent;

constexpr char Campaign[] = "regular";
constexpr char GenericBoosterUsed[] = "using_booster";
constexpr char BoosterCategory[] = "boosters";

// Coins are the hard currency and gems the soft one. A resource without a row here gets no
// currency event, just resource_movement.
const std::map<ResourceType, std::string> GenericCurrencyName{{ResourceType::Coin, "hard"},
                                                              {ResourceType::Gem, "soft"}};
// Links a booster to the perk that carries it in the backpack. It is read both ways: ChargesBefore
// looks up by booster, and the perk overload of TrackResourceMovement searches by perk.
const std::map<BoosterType, PERKS> GetBoosterPerkByType{
    {BoosterType::SHUFFLE, PERKS::PERK_BOOSTER_SHUFFLE},
    {BoosterType::UNDO, PERKS::PERK_BOOSTER_UNDO},
    {BoosterType::ERASE, PERKS::PERK_BOOSTER_ERASE},
};

enum class ResourceTransition { Income, Outcome };
BOOST_DESCRIBE_ENUM(ResourceTransition, Income, Outcome)

struct ResouceMovementData {
  std::string movement;
  std::string resource;
  // The lower-case word is reserved in C++, hence the capital. TrackMovement lowers the finished
  // JSON text, keys included.
  std::string Class;
  // Without a sign; movement tells the direction.
  int amount;
  // The balance before the change, not after it.
  int amount_total;
  std::string source;
};
BOOST_DESCRIBE_STRUCT(ResouceMovementData, (), (movement, resource, Class, amount, amount_total, source))

struct UpgradeAnalyticsData {
  std::string item_name;
  std::string item_currency;
  int item_price;
};
BOOST_DESCRIBE_STRUCT(UpgradeAnalyticsData, (), (item_name, item_currency, item_price))

// Despite its name, the use of a booster.
struct CustomizationAnalyticsData {
  std::string name;
  int price;
  std::string source;
};
BOOST_DESCRIBE_STRUCT(CustomizationAnalyticsData, (), (name, price, source))

struct PerkSelectionAnalyticsData {
  std::string name;
  int value;
};
BOOST_DESCRIBE_STRUCT(PerkSelectionAnalyticsData, (), (name, value))

std::string Lower(std::string_view text) { return Utilities::ConvertStringStyle(text, TEXT_STYLE::LOWERCASE); }

int ProfileLevel() { return Game::Instance()->Data().Profile().CurrentLevel(); }
int Hearts() { return Game::Instance()->HeartsModel().Hearts(); }
// Gives 0 when no scenario is running, so an event can still be sent.
int PlayableStage() { return ScenarioRunner::Instance ? ScenarioRunner::Instance->PlayableStage() : 0; }

// Events count levels from 1. After a win the profile has already moved on, so it names the won level as it stands.
int GetCurrentLevel(ResourceFlow source) {
  // While level 7 is being played the profile holds 6, so 6 + 1 is sent. Once it is won the
  // profile holds 7, and these three flows send that 7 as it is.
  const bool afterWin = source == ResourceFlow::PERK_REWARD || source == ResourceFlow::LEVEL_COMPLETE ||
                        source == ResourceFlow::PERK_BAG_CLEAR_WIN;
  return ProfileLevel() + (afterWin ? 0 : 1);
}
int GetCurrentLevel(ScreenType screen) { return ProfileLevel() + (screen == ScreenType::LEVEL_COMPLETE ? 0 : 1); }

// NONE is not one of the flows that follow a win, so the default gives the level being played.
void SetLevel(ResourceFlow source = ResourceFlow::NONE) { SetCurrentLevel(GetCurrentLevel(source)); }
void SetLevel(ScreenType screen) { SetCurrentLevel(GetCurrentLevel(screen)); }

std::string GetMasterModeSeason() {
  return MasterMode::IsMasterMode() ? "master" + std::to_string(MasterMode::GetCurrentSeason()) : Campaign;
}

std::string LevelLocation() { return Loader_PuzzleScene::instance ? Loader_PuzzleScene::instance->locationName() : ""; }
std::string MapLocation() { return Loader::instance ? Loader::instance->loc_data.location_current : ""; }

bool LevelCostsHearts() { return Penalty::penaltySize < 0; }
// At most one heart is reported: the penalty matters here only by its sign, and a debug fail costs
// nothing.
int GetAmountOfHeartsLostOnFail(LevelCompleteType type) {
  return LevelCostsHearts() && type != LevelCompleteType::FAIL_DEBUG ? 1 : 0;
}

int GetRestartBeforeVictoryHeartCount() {
  return LevelCostsHearts() ? Game::Instance()->Data().Analytics().RestartsBeforeVictory() : 0;
}

// A fail is reported before its heart is taken, except on quitting: losing the focus just before has taken it already.
int GetCurrentHeartsAfterFail(LevelCompleteType type) {
  // With 3 hearts, a restart on a level that costs hearts gives 3 - 1 = 2. FAIL_APPLICATIONQUIT
  // returns Hearts() untouched, since taking one off again would count the same heart twice.
  return type == LevelCompleteType::FAIL_APPLICATIONQUIT ? Hearts() : Hearts() - GetAmountOfHeartsLostOnFail(type);
}

int Charges(BoosterType type) {
  const auto booster = Boosters_Currency::GetBoosterByType(type);
  return booster ? booster->charges : 0;
}

std::string GetBoostersCountDataJson() {
  return ToJson(BoosterAnalyticsData{.undo = Charges(BoosterType::UNDO),
                                     .shuffle = Charges(BoosterType::SHUFFLE),
                                     .erase = Charges(BoosterType::ERASE)});
}

PerkCapsules BackpackContent() {
  const auto runner = ScenarioRunner::Instance;
  // Empty outside a scenario or while it has no reward panel, so callers can loop over the result
  // without a check.
  return runner && runner->panelReward ? runner->panelReward->selected : PerkCapsules();
}

std::string GetLastPlayerPerkSelection() {
  const PerkCapsules backpack = BackpackContent();
  // The last capsule stands for the latest pick. An empty backpack or a null last capsule passes
  // nullptr on, which gives "{}".
  return GetPerkSelection(backpack.empty() || !backpack.back() ? nullptr : backpack.back()->slot.get());
}

std::string UpgradeJson(std::string_view name, ResourceType type, int price) {
  return ToJson(UpgradeAnalyticsData{Lower(name), EnumName(type), price});
}

bool IsBagClear(ResourceFlow source) {
  return source == ResourceFlow::PERK_BAG_CLEAR_WIN || source == ResourceFlow::PERK_BAG_CLEAR_LOSE;
}

ResourceTransition Movement(int change) {
  // A change of zero counts as Income.
  return change < 0 ? ResourceTransition::Outcome : ResourceTransition::Income;
}

// The balance before the change goes out as amount_total: a change of -30 from 100 is sent as an
// outcome of 30 with a total of 100.
void TrackMovement(std::string resource, std::string category, int change, int before, std::string source) {
  const ResouceMovementData data{
      EnumName(Movement(change)), std::move(resource), std::move(category), std::abs(change), before,
      std::move(source)};
  trackEvent("resource_movement", {}, {Lower(ToJson(data))});
}

// Of the booster bar for its own flows, and of the booster's backpack perk for every other.
int ChargesBefore(BoosterType type, ResourceFlow source, int change) {
  // The charges have already changed by now, so taking the change off gives the old count: 2 left
  // after using one is 2 - (-1) = 3.
  if (source == ResourceFlow::PERK_REWARD || source == ResourceFlow::BOOSTER_PANEL) return Charges(type) - change;

  // The call to at throws for a booster without a row, so a new booster that can reach this line
  // needs one in GetBoosterPerkByType.
  const PERKS perk = GetBoosterPerkByType.at(type);
  for (const auto& capsule : BackpackContent()) {
    // Null entries are skipped. The first capsule with the perk settles the answer, and with none
    // the result is 0.
    if (!capsule || capsule->slot->getPerkType() != perk) continue;
    // What is cleared after a loss is itself the balance before, so the capsule's value is not
    // read.
    if (source == ResourceFlow::PERK_BAG_CLEAR_LOSE) return std::abs(change);
    // Clearing after a win ends at zero, so a change of -2 gives 0 - (-2) = 2. Any other flow
    // counts back from the capsule's present value.
    return (source == ResourceFlow::PERK_BAG_CLEAR_WIN ? 0 : capsule->slot->getValue()) - change;
  }
  return 0;
}

// The type must have a row in GenericCurrencyName, or at throws; the caller checks this first.
// Coin and Outcome together make the event "hard_outcome".
void TrackCurrencyEvent(ResourceType type, ResourceTransition movement, int amount, int before, std::string source) {
  trackEvent(Lower(GenericCurrencyName.at(type) + "_" + EnumName(movement)), {amount, before}, {std::move(source)});
}

void TrackBoosterUsed(BoosterType type, ResourceFlow source, int coinsSpent) {
  const CustomizationAnalyticsData use{Lower(EnumName(type)), coinsSpent,
                                       std::string(ResourceFlowDetails::GetFlowDetails(source))};
  trackEvent("booster_used", {PlayableStage(), 0}, {ToJson(use)});
}

void TrackLevelStartInfo() {
  trackTagEvent("level_start_info", LevelLocation(), {Hearts(), 0},
                {GetMasterModeSeason(), GetBoostersCountDataJson()});
}

void TrackLevelFinishInfo(int heartsLeft, int heartsLost, LevelCompleteType type) {
  int index = LevelCompleteOutcome::GetFailedAnalyticsIndex(type, Hearts());
  // The heart that giving up costs has not been taken yet.
  const bool beltIsFull = TilesBelt::instance && TilesBelt::instance->IsFull();
  // Giving up with 1 heart on a level that costs hearts: Hearts() is still 1, so the lookup above
  // gives 0. But heartsLeft is already 0, and with a full belt the index becomes 1.
  if (type == LevelCompleteType::FAIL_GIVEUP && heartsLeft <= 0 && beltIsFull) index = 1;
  trackTagEvent("level_finish_info", LevelLocation(), {heartsLeft, index, 0, heartsLost},
                {GetMasterModeSeason(), GetBoostersCountDataJson()});
}

}  // namespace

void TrackScreenDisplay(ScreenType screen) {
  if (screen == ScreenType::NONE) return;
  SetLevel(screen);
  trackEvent("screen", {}, {ScreenTypes::GetTypeName(screen)});
}

// Unlike in TrackScreenDisplay, NONE is not dropped here: a button that belongs to no listed
// screen is sent as a click on "none".
void TrackButtonClick(ButtonType button) {
  const ScreenType screen = ScreenTypes::GetScreenTypeByButtonType(button);
  SetLevel(screen);
  trackEvent("click", {}, {ScreenTypes::GetTypeName(screen), std::string(ButtonTypes::GetButtonDescription(button))});
}

void TrackTutorialStep(std::string_view stepName) {
  SetLevel();
  kit::Pellora::trackTutorialStep("Tutorial_core", stepName);
}

void TrackLevelStarted() {
  SetLevel();
  trackTagEvent("level_started", LevelLocation(), {Hearts(), 0}, {GetMasterModeSeason(), ""});
  TrackLevelStartInfo();
}

// Report the win before the restart count is reset, or the hearts lost go out as 0.
void TrackLevelCompleted(int level) {
  SetCurrentLevel(level);
  const int heartsLost = GetRestartBeforeVictoryHeartCount();
  trackTagEvent("level_completed", LevelLocation(), {0, heartsLost, Hearts()}, {GetMasterModeSeason(), ""});
  TrackLevelFinishInfo(Hearts(), heartsLost, LevelCompleteType::WIN);
}

void TrackLevelFailed(int level, LevelCompleteType type) {
  SetCurrentLevel(level);
  trackTagEvent("level_failed", LevelLocation(), {0, 0, GetCurrentHeartsAfterFail(type)}, {GetMasterModeSeason(), ""});
  TrackLevelFinishInfo(GetCurrentHeartsAfterFail(type), GetAmountOfHeartsLostOnFail(type), type);
}

void TrackStageStarted(int stage) {
  SetLevel();
  // Numbers are told apart by their place in the list: hearts come second here, but third in
  // chunk_completed and chunk_failed.
  trackTagEvent("chunk_started", LevelLocation(), {stage, Hearts()},
                {GetMasterModeSeason(), GetLastPlayerPerkSelection()});
}

void TrackStageCompleted(int stage) {
  SetLevel();
  trackTagEvent("chunk_completed", LevelLocation(), {stage, 0, Hearts()}, {GetMasterModeSeason(), ""});
}

void TrackStageFailed(LevelCompleteType type) {
  SetLevel();
  trackTagEvent("chunk_failed", LevelLocation(), {PlayableStage(), 0, GetCurrentHeartsAfterFail(type)},
                {GetMasterModeSeason(), std::string(LevelCompleteOutcome::GetFailedAnalyticsMessage(type))});
}

void TrackBeltFull() {
  SetLevel();
  trackEvent("table_full", {PlayableStage()});
}

void TrackPlayOnUsed(int coinsSpent) {
  SetLevel();
  trackEvent("play_on_used", {PlayableStage(), coinsSpent});
}

void TrackLevelFailedOnApplicationQuitOrDebug(LevelCompleteType type) {
  const auto runner = ScenarioRunner::Instance;
  if (!runner) return;
  const ScenarioState state = runner->ScenarioState();
  // Without this check, quitting while rewards are pending or after the scenario has finished
  // would report a fail as well.
  if (state == ScenarioState::Disabled || state == ScenarioState::WaitingForRewards ||
      state == ScenarioState::ScenarioFinish) {
    return;
  }
  // During the perk pick chunk_failed is left out and level_failed goes alone. Otherwise the
  // stage's fail is sent before the level's.
  if (runner->CurrentStep() != kPerkPickStep) TrackStageFailed(type);
  TrackLevelFailed(ProfileLevel() + 1, type);
}

// Sends just the stage's event; the level's own completion is not reported from here.
void TrackStageCompleteOnDebugLeveComplete(LevelCompleteType /*type*/) {
  const auto runner = ScenarioRunner::Instance;
  if (runner && runner->CurrentStep() != kPerkPickStep) TrackStageCompleted(runner->PlayableStage());
}

void TrackUpgradePurchase(std::string_view name, ResourceType type, int price, int starsEarned) {
  SetLevel(ResourceFlow::UPGRADE);
  trackTagEvent("buy_item", MapLocation(), {starsEarned, Wallet().Get(ResourceType::Star)},
                {GetMasterModeSeason(), UpgradeJson(name, type, price)});
}

void TrackUpgradeCustomization(std::string_view name, int customizationIndex, ResourceType type, int price,
                               int starsEarned) {
  SetLevel(ResourceFlow::CUSTOMIZATION);
  // The index counts from 0 in the code, so the first customization is sent as 1.
  trackTagEvent("upgrade_item", MapLocation(), {starsEarned, Wallet().Get(ResourceType::Star), customizationIndex + 1},
                {GetMasterModeSeason(), UpgradeJson(name, type, price)});
}

void TrackResourceMovement(ResourceType type, ResourceFlow source, int changeAmount) {
  const bool paysForBooster = source == ResourceFlow::BOOSTER_PANEL || source == ResourceFlow::BOOSTER_PERK_BAG;
  // Currency spent on a booster goes out under one common source, whether the booster came from
  // the bar or the backpack. The booster's own event keeps the two apart as "not_bag" and "bag".
  const std::string sourceText(paysForBooster ? GenericBoosterUsed : ResourceFlowDetails::GetFlowDetails(source));
  // The wallet holds the new balance by now: 70 left after paying 30 gives 70 - (-30) = 100.
  const int before = Wallet().Get(type) - changeAmount;
  SetLevel(source);
  TrackMovement(EnumName(type), EnumName(type), changeAmount, before, sourceText);

  if (GenericCurrencyName.contains(type)) {
    TrackCurrencyEvent(type, Movement(changeAmount), std::abs(changeAmount), before, sourceText);
  }
}

void TrackResourceMovement(BoosterType boosterType, ResourceFlow source, int boosterPrice, int changeAmount) {
  const std::string sourceText(ResourceFlowDetails::GetFlowDetails(source));
  SetLevel(source);
  TrackMovement(EnumName(boosterType), BoosterCategory, changeAmount, ChargesBefore(boosterType, source, changeAmount),
                sourceText);
  // Clearing the backpack takes charges away too, but nobody used them, so booster_used is held
  // back.
  if (changeAmount < 0 && !IsBagClear(source)) TrackBoosterUsed(boosterType, source, boosterPrice);
}

void TrackResourceMovement(PERKS perkType, ResourceFlow source, int changeAmount) {
  if (changeAmount == 0 || IsBagClear(source)) return;
  // The map is keyed by booster, so the perk has to be searched for. A perk that belongs to no
  // booster matches no row and sends nothing.
  for (const auto& [booster, perk] : GetBoosterPerkByType) {
    if (perk == perkType) TrackResourceMovement(booster, source, 0, changeAmount);
  }
}

void TrackPerkRerollScreenShown() {
  SetLevel(ScreenType::PERK_SELECTION);
  // The perk events send a stage one above PlayableStage(), so 2 goes out as 3; table_full and
  // play_on_used send it unchanged.
  trackEvent("reroll_screen", {PlayableStage() + 1});
}

void TrackPerkRerollUsed(std::string_view oldPerks, std::string_view newPerks) {
  SetLevel(ScreenType::PERK_SELECTION);
  trackEvent("reroll_perks", {PlayableStage() + 1}, {std::string(oldPerks), std::string(newPerks)});
}

void TrackPerkSelectedOnStageStart(const PerkSlot* perk, const Element_Item_Perk& card) {
  SetLevel();
  // Any state but UNCOVERED counts as covered.
  const bool covered = card.GetCardState() != CardState::UNCOVERED;
  trackEvent("perk_selected", {covered ? 1 : 0, ScenarioRunner::WasSpyGlassUsed() ? 1 : 0, PlayableStage() + 1},
             {GetPerkSelection(perk)});
}

std::string GetPerkSelection(const PerkSlot* perk) {
  return perk ? ToJson(PerkSelectionAnalyticsData{Lower(EnumName(perk->getPerkType())), perk->getValue()}) : "{}";
}

}  // namespace game::GameAnalytics
