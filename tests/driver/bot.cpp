/*
 * Plays the game by tapping its buttons. FinishLevels calls Step until the number of finished
 * levels rises, and Step takes one snapshot of the buttons, then tries offers, the puzzle or the
 * home screen, and at last FollowFinger, stopping at the first that acts. Looks without an action
 * are counted, and that count opens the ways out of a standstill. Separately, Audit keeps its own
 * balances from the analytics events and compares them with the wallet; OpenBooks must run first
 * to give it starting values.
 */
#include "driver/bot.hpp"

#include <fmt/format.h>

#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/json.hpp"
#include "engine/scene/clock.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"

namespace driver {
namespace {

using game::ResourceType;
using game::Wallet;

constexpr int kFramesPerLook = 12;
// A person's pause after pressing a button.
constexpr double kReactionSeconds = 0.4;
constexpr double kSecondsPerLevel = 2400;
constexpr double kHeartWait = 3600;
// In looks without an action, each followed by 12 frames: from the fifth on FollowFinger is tried,
// and after more than 15 a booster may break a deadlock.
constexpr int kPatientLooks = 15;
constexpr int kPocketMoney = 400;
constexpr double kBoosterShare = 0.004;

// The names are those in the events' "resource" field, and they also key the books.
constexpr std::pair<const char*, ResourceType> kAccounts[]{{"coin", ResourceType::Coin},
                                                           {"heart", ResourceType::Heart},
                                                           {"gem", ResourceType::Gem},
                                                           {"star", ResourceType::Star},
                                                           {"spyglass", ResourceType::SpyGlass}};

bool CanAffordNextStep(const game::Upgrade_Individual_Module& prop) {
  // An unlocked prop costs what its first option does, the one Decorate picks. The price is read
  // before IsDone is asked, so an unlocked prop needs at least one option.
  const int price = prop.is_unlocked == 1 ? prop.Customization_Options.front().price : prop.price;
  return !prop.IsDone() && Wallet().IsEnough(ResourceType::Gem, price);
}

engine::Ref<game::Upgrade_Individual_Module> AffordableProp() {
  for (const auto& prop : game::Upgrades_Manager::Instance->pocket_Upgrades) {
    if (CanAffordNextStep(*prop)) return prop;
  }
  return {};
}

}  // namespace

int Bot::LevelsDone() {
  const game::IUserProfile& profile = game::Game::Instance()->Data().Profile();
  return profile.CampaignLevel() + profile.MasterLevel();
}

void Bot::FinishLevels(int count) {
  for (int level = 0; level < count; ++level) {
    const int before = LevelsDone();
    // The limit is set anew for each level, so a long run is not stopped for its total length.
    const double deadline = engine::clocks::UnscaledTime() + kSecondsPerLevel;
    while (LevelsDone() == before) {
      if (!Errors().empty()) throw std::runtime_error("Caught: " + Errors().front());
      if (engine::clocks::UnscaledTime() > deadline) {
        throw std::runtime_error(fmt::format("Stuck after {} levels. {}", before, Describe()));
      }
      Step();
    }
  }
}

void Bot::OpenBooks() {
  // Settles the log against the old books and empties it first. Otherwise movements already
  // contained in the new balances would be added a second time.
  Audit();
  for (const auto& [name, type] : kAccounts) _books[name] = Wallet().Get(type);
}

void Bot::Audit() {
  for (const AnalyticsEvent& event : Analytics()) {
    if (event.name == "custom_error" &&
        !(expectedReport && event.texts.at(0).find(*expectedReport) != std::string::npos)) {
      throw std::runtime_error("Reported: " + event.texts.at(0));
    }
    if (event.name != "resource_movement") continue;
    const engine::Json movement = engine::Json::Parse(event.texts.at(0));
    const auto account = _books.find(movement.At("resource").AsString());
    // Resources outside the accounts are skipped, and before OpenBooks that means all of them.
    if (account == _books.end()) continue;
    // Amounts carry no direction: 5 as "income" adds 5, under any other word it subtracts 5.
    account->second += movement.At("amount").AsInteger() * (movement.At("movement").AsString() == "income" ? 1 : -1);
  }
  // Emptied, so that a long game neither rereads events nor loses some to the log's rotation.
  if (!Files().Write("analytics.jsonl", "")) throw std::runtime_error("The analytics log cannot be emptied.");
  for (const auto& [name, type] : kAccounts) {
    if (!_books.contains(name) || _books[name] == Wallet().Get(type)) continue;
    throw std::runtime_error(
        fmt::format("The wallet holds {} of {}; its movements add up to {}.", Wallet().Get(type), name, _books[name]));
  }
}

void Bot::Step() {
  // TapFirst and Shows search this snapshot, not the live screen, so code that changes the screen
  // midway must take a new one.
  _buttons = Buttons();
  const bool acted = AnswerOffers() || (game::TilesBelt::instance ? PlayPuzzle() : PlayHome()) ||
                     (_idleLooks >= kPatientLooks / 3 && FollowFinger());
  _idleLooks = acted ? 0 : _idleLooks + 1;
  if (!acted) Frames(kFramesPerLook);
  if (onStep) onStep();
}

bool Bot::AnswerOffers() {
  if (TapFirst(
          {"store_confirm", "store_cancel", "close_introduction", "continue", "claim", "vip_claim", "start_location"}))
    return true;
  // The chance is drawn only while the button shows, once per look.
  if (TapFirst({"vip_purchase"}) || (Shows("get_vip") && Chance(0.1) && TapFirst({"get_vip"}))) return true;
  if (TapFirst({"no_ads_close", "rate_close", "vip_close"})) return true;
  if (!Shows("buy_coins_1") && !Shows("shop_close")) return false;
  // The exchange runs first and clears the wish, so a planned visit buys once. After that only a
  // purse below 400 coins makes it buy again.
  const bool wantsCoins = std::exchange(_shopping, false) || !Wallet().IsEnough(ResourceType::Coin, kPocketMoney);
  if (wantsCoins && TapFirst({"buy_coins_2", "buy_coins_1"})) return true;
  return TapFirst({"shop_close", "tab_home"});
}

bool Bot::PlayPuzzle() {
  if (Shows("home") || Shows("next")) return Chance(0.7) ? TapFirst({"next", "home"}) : TapFirst({"home", "next"});
  // The full belt comes first because its screen has a close button too, and tapping that here
  // would skip the choice to play on.
  if (AnswerFullBelt() || TapFirst({"close", "close_menu"})) return true;
  if (Sees("Tap to claim")) {
    TapAt(engine::screen::Size() / 2.0f);
    Wait(kReactionSeconds);
    return true;
  }
  if (IsPerkPickOpen()) {
    // If neither button is there this returns false and the look counts as idle. Otherwise a
    // quarter of the remaining 95% goes to the cover or third card, and the first two cards share
    // the rest evenly.
    if (Chance(0.05)) return TapFirst({"reroll", "peek"});
    return Chance(0.25) ? TapFirst({"perk_cover", "perk_card_2"})
                        : TapFirst({Chance(0.5) ? "perk_card_0" : "perk_card_1"});
  }
  return PlayBoard();
}

bool Bot::AnswerFullBelt() {
  if (!Shows("play_on")) return false;
  _careless = false;
  if (!_losingStreak && Chance(0.65)) return TapFirst({"play_on"});

  Tap("close");
  WaitForButton("restart");
  Wait(kReactionSeconds);
  // The old snapshot dates from before the close and would not hold the restart button.
  _buttons = Buttons();
  const bool lastHeart = Wallet().Get(ResourceType::Heart) <= 1;
  // Now and then one loss leads to the next, until the hearts run out.
  _losingStreak = !lastHeart && !Sees("unlimited") && (_losingStreak || Chance(0.1));
  // With the last heart at stake it leaves, otherwise a toss decides; restart is the fallback when
  // there is no exit.
  return TapFirst({lastHeart || Chance(0.5) ? "exit" : "restart", "restart"});
}

bool Bot::PlayBoard() {
  // Carelessness is drawn once per puzzle, when the board differs from the remembered one, and not
  // at each look.
  if (const engine::Ref<engine::Object> board = game::TilesBelt::instance->_puzzle; board != _board) {
    _board = board;
    _careless = _losingStreak || Chance(carelessness);
  }
  if (FreeTiles().empty()) {
    // Only roped tiles are uncovered, and the belt has no room for a pair.
    const bool noMove = _idleLooks > kPatientLooks && game::TileTouch::instance->AcceptsInput() && !Tiles().empty();
    return noMove && TapFirst({"booster_move"});
  }
  if (Chance(kBoosterShare)) {
    // The dice exist by now, because the Chance call above creates them. If the chosen booster is
    // not on screen, a tile is taken instead.
    constexpr std::array kBoosters{"booster_undo", "booster_move", "booster_shuffle"};
    if (TapFirst({kBoosters.at((*_dice)() % kBoosters.size())})) return true;
  }
  _careless ? TakeUnmatched(1) : TakeBestTile();
  return true;
}

bool Bot::PlayHome() {
  if (!game::Loader::instance || !game::Loader::instance->contentInitialized) return false;
  if (Decorate() || TapFirst({"close", "go_back", "eye_off"})) return true;
  if (!Shows("play")) return TapFirst({"tab_home"});

  const bool canMoveOn = game::Location_Progress_Bar::IsLevelCompleted && !game::Loader::instance->IsLocationLast();
  if ((canMoveOn || AffordableProp()) && TapFirst({"upgrade"})) return true;
  // The next visit is scheduled before the shop opens, and _shopping tells AnswerOffers to buy
  // there.
  if (LevelsDone() >= _nextShoppingLevel && TapFirst({"tab_shop"})) {
    _nextShoppingLevel = LevelsDone() + kLevelsBetweenShopping;
    _shopping = true;
    return true;
  }
  if (Wallet().Get(ResourceType::Heart) == 0) {
    ++tally["wait_for_hearts"];
    Away(kHeartWait);
  }
  return TapFirst({"play"});
}

bool Bot::Decorate() {
  if (Shows("option_0")) {
    const auto prop = game::Customization_Manager::Instance->CurrentProp();
    if (!prop || !CanAffordNextStep(*prop)) return TapFirst({"decline", "accept"});
    // Both taps use one snapshot, so accept must already be on screen together with the option.
    return TapFirst({"option_0"}) && TapFirst({"accept"});
  }
  const auto prop = AffordableProp();
  return prop && TapFirst({"upgrade_" + std::to_string(prop->upgrade_data.upgrade_id)});
}

bool Bot::TapFirst(std::initializer_list<std::string_view> names) {
  // The order of the names decides, not the order on screen, so callers list their preference
  // first.
  for (const std::string_view name : names) {
    const auto button = std::ranges::find(_buttons, name, &SeenButton::name);
    if (button == _buttons.end()) continue;
    ++tally[name.starts_with("upgrade_") ? "upgrade_prop" : std::string(name)];
    TapAt(button->centre);
    Wait(kReactionSeconds);
    return true;
  }
  return false;
}

bool Bot::Shows(std::string_view name) const { return std::ranges::count(_buttons, name, &SeenButton::name) > 0; }

bool Bot::Chance(double share) {
  // Made at first use, so a seed set after construction still counts.
  if (!_dice) _dice.emplace(seed);
  // Keeps the top 53 bits of a 64-bit draw, as many as a double holds exactly, and scales them to
  // at least 0 and below 1. A share of 0 therefore never hits and a share of 1 always does.
  return static_cast<double>((*_dice)() >> 11U) * 0x1p-53 < share;
}

}  // namespace driver
