/*
 * Follows the game from launch to its first scene and through leaving, errors and a change of
 * version. Launch stops in the loading scene, where the game's data does not exist yet, while Boot
 * goes on until the game is ready. Configuration and stored values are therefore set before either
 * is called.
 */
#include "core/boot/game_version.hpp"
#include "core/boot/loading_model.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "driver/reports.hpp"
#include "engine/scene/clock.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using Booting = GameTest;

TEST_F(Booting, GoesThroughTheLoadingSceneToTheRightFirstScene) {
  // With tutorials on, levels below 3 go straight to the puzzle and level 3 opens the menu. With
  // them off, even level 0 opens the menu.
  const struct {
    int level;
    driver::Tutorials tutorials;
    const char* scene;
  } cases[] = {
      {0, driver::Tutorials::On, "Puzzle"},
      {2, driver::Tutorials::On, "Puzzle"},
      {3, driver::Tutorials::On, "MainMenu"},
      {0, driver::Tutorials::Off, "MainMenu"},
  };
  for (const auto& [level, tutorials, scene] : cases) {
    SetLevel(level, tutorials);
    Launch();
    EXPECT_EQ(Scene(), "LoadingScreen");
    // Until loading ends, asking for the data throws rather than handing out something half made.
    EXPECT_THROW(Game::Instance()->Data(), std::logic_error);
    WaitForScene(scene);
    EXPECT_NEAR(clocks::Time(), 3.5, 0.1);
    Wait(1);
    Kill();
  }
  EXPECT_THAT(ReportedErrors(*this), testing::IsEmpty());
}

TEST_F(Booting, WaitsFiveSecondsAtMostForTheKit) {
  setup.conditions.startDelay = 1000;
  Launch();
  // The kit is waited for from about 1.3 seconds on, so this is halfway through its five seconds.
  // The bar then stands at 0.45 for the scene and 0.25 for the kit, 0.70 in all.
  Wait(1.3 + 2.5);
  EXPECT_NEAR(Game::Instance()->LoadingModel().GetProgressValue(), 0.9 / 2 + 0.5 / 2, 0.02);
  WaitForScene("Puzzle");
  // The usual 3.5 seconds and the full five of waiting.
  EXPECT_NEAR(clocks::Time(), 8.5, 0.1);
}

TEST_F(Booting, AConsentScreenHoldsTheLoader) {
  Launch();
  Node& consent = Node::Create("consent");
  LoadingModel loader(Game::Instance()->ScenesSystem(), consent);
  // Stops the game's own updates, so that only the loader made here, driven by hand below, moves
  // on.
  Game::Instance()->SetEnabled(false);
  const auto reaches = [&](LoadingProgressState state) {
    return Within(10, [&] {
      loader.OnUpdate();
      return loader.GetState() == state;
    });
  };
  EXPECT_FALSE(reaches(LoadingProgressState::loadFinish));
  consent.SetActive(false);
  EXPECT_TRUE(reaches(LoadingProgressState::loadFinish));
}

// Two seconds is still within loading. A save at this point would write values that were never
// loaded, so no key may appear.
TEST_F(Booting, LeavingOrQuittingBeforeTheModelsExistSavesNothing) {
  Launch();
  Wait(2);
  Away(5);
  Quit();
  EXPECT_THAT(Preferences().Keys(), testing::IsEmpty());
}

TEST_F(Booting, ACaughtExceptionEndsInTheErrorChannel) {
  Launch();
  Game::Instance()->After(0, [] { throw std::runtime_error("dropped a tile"); });
  Frames(2);
  ExpectError("dropped a tile");
  EXPECT_THAT(ReportedErrors(*this), ElementsAre(fmt::format("[{}] dropped a tile", Now())));
}

TEST_F(Booting, AnUpdateIsSeenForOneWholeRunAndTheSegmentIsNoUpdate) {
  SetConfigJson("runtime", R"({"segment": 7})");
  Preferences().SetString(A::CURRENT_VERSION, "0.0.1");
  Boot();
  const std::string version = services().application.version;
  EXPECT_TRUE(GameVersion::VersionChanged());
  // The segment is stored as a fourth number behind the version, and the next launch has to
  // compare against that longer text.
  EXPECT_EQ(V::GetString(A::CURRENT_VERSION), version + ".7");

  SetConfigJson("runtime", R"({"segment": 8})");
  Quit();
  Launch();
  EXPECT_TRUE(Sees(version + ".8"));
  // Only the segment has changed, from 7 to 8, and the screen shows it, but the run does not count
  // as the first after an update.
  EXPECT_FALSE(GameVersion::VersionChanged());
}

TEST(Version, IsComparedNumberByNumber) {
  // 10 is more than 9, though as text it would sort before it. A stored fourth number does not
  // make the same version newer or older, a missing number counts as zero, and any version is
  // newer than an empty text.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.0.10", "1.0.9", true},   {"1.0.9", "1.0.10", false}, {"2.0.0", "1.12.30", true}, {"1.0.4", "1.0.4", false},
      {"1.0.4", "1.0.4.7", false}, {"1.0.5", "1.0.4.7", true}, {"1.0.1", "1.0", true},     {"1.0.0", "", true},
  };
  for (const auto& [current, stored, newer] : cases) {
    EXPECT_EQ(GameVersion::IsNewer(current, stored), newer) << current << " after " << stored;
  }
}

}  // namespace
}  // namespace game
