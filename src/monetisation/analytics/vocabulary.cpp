/*
 * Maps the game's enums to the fixed texts and numbers that events carry. The table lookups go
 * through Find, which falls back on a table's first row, so the NONE row must stay first. Level
 * outcomes are worked out by comparison instead. The names of the home and tasks screens also
 * depend on the scene on show, so one ScreenType can give different texts at different times.
 */
#include "monetisation/analytics/vocabulary.hpp"

#include "core/utilities/utilities.hpp"
#include "economy/wallet/resource_flow.hpp"
#include "level/start/loader_puzzle_scene.hpp"
#include "meta/loader.hpp"
#include "ui/buttons/button_type.hpp"

namespace game {
namespace {

// Taking the table by reference keeps its length, so rows can be added without changing a count.
// If a key stands twice, the first row wins.
template <class Key, class Value, std::size_t Count>
Value Find(const std::pair<Key, Value> (&table)[Count], Key key) {
  const auto* found = std::ranges::find(table, key, &std::pair<Key, Value>::first);
  // A key without a row raises no error: a screen or flow missing from its table goes out as
  // "none".
  return found == std::end(table) ? table[0].second : found->second;
}

}  // namespace

std::string ScreenTypes::GetTypeName(ScreenType screen) {
  using enum ScreenType;
  static constexpr std::pair<ScreenType, std::string_view> kNames[] = {
      {NONE, "none"},
      {UPGRADES, "buy_item"},
      {CUSTOMIZATION, "upgrade_item"},
      {INAPP, "shop"},
      {LOCATIONS, "locations"},
      {SETTINGS, "settings"},
      {SETTINGS_HOTKEY, "settings_hotkey"},
      {HOME, "home_"},
      {TASKS, "tasks_"},
      {GEMS, "not_enough_gems"},
      {REFILL_HEARTS, "refill_hearts"},
      {VIP, "vip"},
      {VIP_REWARDS, "vip_rewards"},
      {PERK_SELECTION, "perks_selection"},
      {BACKPACK, "perks_bag"},
      {EXIT_LEVEL, "exit_level"},
      {TUTORIAL, "tutorial"},
      {NEW_MECHANICS, "new_mechanic"},
      {TABLE_FULL, "full_table"},
      {LEVEL_COMPLETE, "level_complete"},
      {NEW_LOCATION, "new_location"},
      {EYE, "eye_preview"},
      {DEBUG, "debug"},
      {PUZZLE, "puzzle"},
      {RATE_APP, "rate_app"},
  };
  const std::string name(Find(kNames, screen));
  // These two names end in an underscore to take the location: with "garden" it becomes
  // "home_garden", and with no location it stays "home_".
  return screen == HOME || screen == TASKS ? name + GetLocationName() : name;
}

ScreenType ScreenTypes::GetScreenTypeByButtonType(ButtonType button) {
  using enum ButtonType;
  // Buttons left out of this table resolve to NONE.
  static constexpr std::pair<ButtonType, ScreenType> kScreens[] = {
      {NONE, ScreenType::NONE},
      {LOCATION_VISIT, ScreenType::LOCATIONS},
      {LOCATION_RETURN, ScreenType::LOCATIONS},
      {PUZZLE_EXIT, ScreenType::EXIT_LEVEL},
      {PUZZLE_RESTART, ScreenType::EXIT_LEVEL},
      {LEVEL_COMPLETE_HOME, ScreenType::LEVEL_COMPLETE},
      {LEVEL_COMPLETE_NEXT, ScreenType::LEVEL_COMPLETE},
      {REROLL_PERKS, ScreenType::PERK_SELECTION},
      {SKIP_STAGE, ScreenType::PERK_SELECTION},
  };
  return Find(kScreens, button);
}

std::string ScreenTypes::GetLocationName() {
  const auto lower = [](std::string_view name) { return Utilities::ConvertStringStyle(name, TEXT_STYLE::LOWERCASE); };
  // The puzzle scene is asked first, so its location wins if both instances exist.
  if (Loader_PuzzleScene::instance) return lower(Loader_PuzzleScene::instance->locationName());
  return Loader::instance ? lower(Loader::instance->currentLvl) : std::string();
}

int LevelCompleteOutcome::GetFailedAnalyticsIndex(LevelCompleteType type, int hearts) {
  if (type == LevelCompleteType::WIN || type == LevelCompleteType::WIN_DEBUG) return 2;
  // The hearts are used as given: FAIL_GIVEUP with 1 gives 0 even if that heart is about to go.
  // TrackLevelFinishInfo allows for that case itself.
  return type == LevelCompleteType::FAIL_GIVEUP && hearts <= 0 ? 1 : 0;
}

std::string_view LevelCompleteOutcome::GetFailedAnalyticsMessage(LevelCompleteType type) {
  using enum LevelCompleteType;
  if (type == WIN || type == WIN_DEBUG) return "";
  return type == FAIL_BELTISFULL || type == FAIL_GIVEUP || type == FAIL_RESTART ? "not manually" : "manually";
}

std::string_view ResourceFlowDetails::GetFlowDetails(ResourceFlow flow) {
  using enum ResourceFlow;
  // Some flows share a text, such as "bag" for BOOSTER_PERK_BAG and PERK_SELECTION, so a flow
  // cannot be told from its text alone. The returned views point at literals and stay valid.
  static constexpr std::pair<ResourceFlow, std::string_view> kSources[] = {
      {NONE, "none"},
      {HEART_REFILL, "refill_hearts"},
      {HEART_RECHARGED, "heart_recharged"},
      {GLASS_USED, "spy_glass"},
      {PLAY_ON, "play_on"},
      {SKIP_STAGE, "skip_stage"},
      {BOOSTER_PANEL, "not_bag"},
      {TILE_MATCH, "matched_special_tiles"},
      {PERK_REWARD, "perk_reward"},
      {PERK_NEGATIVE, "perk_negative"},
      {LEVEL_COMPLETE, "level_completion"},
      {UPGRADE, "buying_item"},
      {CUSTOMIZATION, "upgrading_item"},
      {DEBUG, "debug_used"},
      {INAPP, "in_apps"},
      {VIP, "vip_reward"},
      {INITIAL_VALUE, "initial_value"},
      {BOOSTER_PERK_BAG, "bag"},
      {BOOSTER_TUTORIAL, "not_bag_tutorial"},
      {HEART_LOST_EXIT, "heart_lost_exit"},
      {SPYGLASSES_REFILL, "refill_spyglasses"},
      {PERK_SELECTION, "bag"},
      {PERK_BAG_CLEAR_WIN, "bag_clear"},
      {PERK_BAG_CLEAR_LOSE, "bag_clear"},
      {HEART_LOST_FOCUS, "heart_lost_focus"},
      {HEART_RESTORE_FOCUS, "heart_restore_focus"},
      {HEART_LOST_RESTART, "heart_lost_restart"},
      {HEART_REFILL_AD, "refill_hearts_ad"},
      {CHEST_REWARD, "chest_reward"},
  };
  return Find(kSources, flow);
}

}  // namespace game
