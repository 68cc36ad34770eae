// The whole game, with short ways to set up and read a player's means.
#pragma once

#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "economy/wallet/resources_helper.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/catalogue/perk_table.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "perks/effects/perks_library.hpp"

namespace game {

// Sets up a player's means in the preferences, then drives the running game and reads the results
// back from its own models. Own has to come before the launch, while the getters and the steps
// that tap need the game running. Pack and WinAtOnce go straight to the ScenarioRunner, so they
// need the puzzle scene.
class EconomyTest : public GameTest {
 protected:
  // The first level on which leaving costs a heart.
  static constexpr int kCostlyLevel = 10;

  EconomyTest() { SkipPerkPicks(); }

  // Before a launch: a returning player, who has only just left.
  void Own(int coins, int hearts, int gems = 0) {
    Preferences().SetInt(A::INITIALIZED, 1);
    // The session ends at the test's present time, so hardly any time away has passed at the
    // launch.
    Preferences().SetString(A::SESSION_ENDTIME, std::to_string(Now()));
    Preferences().SetInt(ResourcesHelper::ResourceTypeToSaveKey(ResourceType::Coin), coins);
    Preferences().SetInt(ResourcesHelper::ResourceTypeToSaveKey(ResourceType::Heart), hearts);
    Preferences().SetInt(ResourcesHelper::ResourceTypeToSaveKey(ResourceType::Gem), gems);
  }

  static int Coins() { return Wallet().Get(ResourceType::Coin); }
  static int Gems() { return Wallet().Get(ResourceType::Gem); }
  static int Hearts() { return Wallet().Get(ResourceType::Heart); }
  static int Charges(BoosterType type) { return Boosters_Currency::GetBoosterByType(type).value().charges; }
  static int Level() { return Game::Instance()->Data().Profile().CampaignLevel(); }

  // As if the player had picked that card.
  static void Pack(PERKS perk, int value) {
    // The row is made by hand with a single value, so a test can choose a strength without looking
    // for it in the perk table.
    const auto row = std::make_shared<PerkSlotsData>(PerkSlotsData{.id = static_cast<int>(perk), .values = {value}});
    ScenarioRunner::Instance->panelReward->Add(
        std::make_shared<PerkCapsule>(PerksLibrary::GetPerk(perk), std::make_shared<PerkSlot>(row)));
  }

  // Without playing, so that no tile pays anything.
  void WinAtOnce() {
    // Picks and introductions are cleared first, so the level is completed from a board in play.
    WaitForBoard();
    ScenarioRunner::Instance->DebugForceCompleteLevel();
    Frames(1);
  }

  void OpenQuitDialog() {
    WaitForBoard();
    Tap("menu");
    Wait(0.5);
    Tap("quit");
    // The restart button is the sign that the dialog has opened.
    WaitForButton("restart");
  }

  void WaitForReload() {
    // Holds on to the runner of the moment and waits for that one to go, so call this while the
    // old scene is still up. Otherwise WaitForBoard could be content with the old board.
    RunUntil([old = ScenarioRunner::Instance] { return !old; });
    WaitForBoard();
  }

  void DoubleTap(std::string_view button) {
    WaitForButton(button);
    Wait(0.6);
    // The button is looked up again after the pause, in case it has moved. Both taps then go to
    // the same point, even if the first takes the button away.
    const Vec2 centre = WaitForButton(button).centre;
    TapAt(centre);
    TapAt(centre);
  }

  void WatchAdvert() {
    Tap("watch_advert");
    WaitForButton("advert_close");
    RunUntil([this] { return !CanTap("advert_close"); });
    Frames(2);
  }

  // The whole text must be equal; a part of a longer one does not count.
  bool Shows(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }
};

}  // namespace game
