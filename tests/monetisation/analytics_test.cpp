/*
 * Compares the analytics events sent over a level with exact lines of text, for a win, a quit
 * through the dialog and the game closing in mid-level. A line opens with the event's name and the
 * level counted from 1. A level reports its own start, then the start and end of each stage it
 * reaches, then its own end, so the order is part of what is tested.
 */
#include "core/boot/scenes_system.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/shopper.hpp"
#include "perks/perks.hpp"
#include "ui/buttons/button_type.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::string kCharges = R"([regular|{"undo":3,"shuffle":2,"erase":2}])";

// The thirteenth level, past the unlimited hearts.
class Events : public GameTest {
 protected:
  void StartLevel() {
    // Has to come before the boot: otherwise the level opens on a perk pick and the board is not
    // reached.
    SkipPerkPicks();
    BootAtLevel(12);
    WaitForBoard();
  }

  void ExpectLevelEvents(std::vector<std::string> afterTheStart) {
    afterTheStart.insert(afterTheStart.begin(),
                         {"level_started 13 PARK [5,0] [regular|]", "level_start_info 13 PARK [5,0] " + kCharges,
                          "chunk_started 13 PARK [1,5] [regular|{}]"});
    // The match is exact and in order, so a stray click, a full table or a repeated event fails
    // the test as well.
    EXPECT_THAT(EventLines(*this, {"level_", "chunk_", "table_full", "click"}), ElementsAreArray(afterTheStart));
  }
};

TEST_F(Events, OfAWonLevel) {
  StartLevel();
  WinLevel();
  Wait(1);
  ExpectLevelEvents({
      "chunk_completed 13 PARK [1,0,5] [regular|]",
      "chunk_started 13 PARK [2,5] [regular|{}]",
      "chunk_completed 13 PARK [2,0,5] [regular|]",
      "chunk_started 13 PARK [3,5] [regular|{}]",
      "chunk_completed 13 PARK [3,0,5] [regular|]",
      "level_completed 13 PARK [0,0,5] [regular|]",
      "level_finish_info 13 PARK [5,2,0,0] " + kCharges,
  });
  // The second number of a coin event is the balance before the change: the player has 200 and
  // wins 10.
  EXPECT_THAT(EventLines(*this, {"screen", "hard_"}),
              testing::IsSupersetOf({"screen 13 [] [level_complete]", "hard_income 13 [10,200] [level_completion]"}));
}

TEST_F(Events, OfALevelLeftThroughTheQuitDialog) {
  StartLevel();
  Tap("menu");
  Tap("quit");
  Tap("exit");
  WaitForScene("MainMenu");
  ExpectLevelEvents({
      "click 13 [] [exit_level|exit_the_level]",
      "chunk_failed 13 PARK [1,0,4] [regular|manually]",
      "level_failed 13 PARK [0,0,4] [regular|]",
      "level_finish_info 13 PARK [4,0,0,1] " + kCharges,
  });
  EXPECT_THAT(EventLines(*this, {"resource_movement"}),
              Contains(R"(resource_movement 13 [] [{"movement":"outcome","resource":"heart","class":"heart",)"
                       R"("amount":1,"amount_total":5,"source":"heart_lost_exit"}])"));
}

TEST_F(Events, OfQuittingInALevel) {
  StartLevel();
  Quit();
  ExpectLevelEvents({
      "chunk_failed 13 PARK [1,0,4] [regular|manually]",
      "level_failed 13 PARK [0,0,4] [regular|]",
      "level_finish_info 13 PARK [4,0,0,1] " + kCharges,
  });
}

TEST_F(Events, QuittingDuringAPickFailsNoStageAndQuittingInTheEditorFailsNothing) {
  BootAtLevel(12);
  WaitForPerkPick();
  Game::Instance()->ScenesSystem().LoadScene(game::Scene::Editor);
  Wait(1);
  // The added coin shows that the session in the editor is still saved: 200 and 1 make 201 after
  // the relaunch.
  Wallet().Add(ResourceType::Coin, 1, ResourceFlow::DEBUG);
  Relaunch();
  EXPECT_EQ(Wallet().Get(ResourceType::Coin), 201);
  EXPECT_THAT(EventLines(*this, {"level_failed"}), IsEmpty());

  // The pick comes before the first stage starts, so the level fails with no stage failing beside
  // it.
  EnterLevel();
  WaitForPerkPick();
  Quit();
  EXPECT_THAT(EventLines(*this, {"level_failed", "chunk_failed"}), ElementsAre(StartsWith("level_failed 13")));
}

TEST_F(Events, OfABoosterPaidForInCoins) {
  // With no charges left, a booster is paid for in coins. The three prices differ, so 20 proves
  // that undo is charged its own.
  SetConfigJson("boosters_currency", R"({"boosters": [{"type": 0, "price": 40, "charges": 0},
      {"type": 1, "price": 20, "charges": 0}, {"type": 2, "price": 60, "charges": 0}]})");
  StartLevel();
  TakeUnmatched(1);
  Wait(1);
  Tap("booster_undo");
  Wait(2);
  EXPECT_THAT(
      EventLines(*this, {"hard_outcome", "booster_used"}),
      testing::UnorderedElementsAre("hard_outcome 13 [20,200] [using_booster]",
                                    R"(booster_used 13 [1,0] [{"name":"undo","price":20,"source":"not_bag"}])"));
}

}  // namespace
}  // namespace game
