/*
 * Plays the real game to four places in its scenes and checks that the components placed there
 * exist and act. One test walks a table: each row's `reach` boots the game and taps its way to the
 * place, the loop waits for the row's scene, `check` finds the components and watches them, and
 * Quit ends that run. Saved preferences outlast a row, so the order of the rows matters, and a row
 * that needs a clean slate clears what an earlier one left.
 */
#include "core/data/a.hpp"
#include "core/text/localization.hpp"
#include "economy/flights/reward_panel.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "tools/overlays/logger_dialog.hpp"
#include "tools/tools_fixture.hpp"
#include "tutorial/puzzle/tutorial_intermission.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/panels/panel.hpp"

namespace game {
namespace {

class PlacedComponents : public GameTest {
 protected:
  // Expects exactly one component of the type. A function that returns a value cannot use ASSERT,
  // so a failure is recorded and the first one found, or an empty Ref, is handed back; callers
  // assert on that before they use it.
  template <class T>
  static Ref<T> TheOne() {
    const Refs<T> found = FindAll<T>();
    EXPECT_EQ(found.size(), 1U);
    return found.empty() ? Ref<T>() : found.front();
  }
  // Leaves out the depth, so that distances are measured in the plane of the screen.
  static Vec2 Flat(Vec3 position) { return {position.x, position.y}; }
};

struct Placement {
  // Names the row in the trace of a failure.
  std::string_view where;
  std::string_view scene;
  std::function<void(PlacedComponents&)> reach;
  // Finds the scene's components and watches them act.
  std::function<void(PlacedComponents&)> check;
};

TEST_F(PlacedComponents, EachLivesAndActsInItsScene) {
  const std::vector<Placement> table = {
      {"the first level's praise", "Puzzle",
       [](PlacedComponents& game) {
         game.Boot();
         game.WinStage();
         game.WaitForButton("continue");
       },
       [](PlacedComponents& game) {
         const auto prompts = FindAll<Localization>();
         const auto prompt = std::ranges::find(prompts, LocalizationKeys::TUTORIAL_CONTINUE, &Localization::key);
         // An ASSERT leaves this lambda and not the test, so the game is still quit and the later
         // rows still run.
         ASSERT_NE(prompt, prompts.end());
         EXPECT_EQ((*prompt)->txtComponent->text(), "tap to continue");
         EXPECT_TRUE(game.Sees("tap to continue"));

         const Ref<Tutorial_Mocking_Bird> bird = TheOne<Tutorial_Mocking_Bird>();
         ASSERT_TRUE(bird);
         const Vec2 takeOff = Flat(bird->node().position());
         game.Wait(1);
         // Sideways first and up later: the bird is below the straight way to its perch.
         const Vec2 midway = Flat(bird->node().position());
         // If the bird has risen by 100 in its first second, it must have gone more than 200
         // sideways.
         EXPECT_GT(midway.x - takeOff.x, 2 * (midway.y - takeOff.y));
         game.Wait(1.5);
         // The perch, reached within 2.5 seconds of take-off.
         EXPECT_LT(glm::distance(Flat(bird->node().position()), Vec2(2, 2)), 0.01f);

         // The next praise brings it in again from where it took off.
         game.Tap("continue");
         game.WinStage();
         game.WaitForText("Nice!");
         // Read through the Ref from the first praise, so it is the same bird that has to be away
         // from its perch again.
         EXPECT_GT(glm::distance(Flat(bird->node().position()), Vec2(2, 2)), 500);
         game.Wait(2.5);
         EXPECT_TRUE(game.CanTap("continue"));
         EXPECT_TRUE(game.Sees("tap to continue"));
         EXPECT_LT(glm::distance(Flat(bird->node().position()), Vec2(2, 2)), 0.01f);
       }},
      {"the map's header, as a level's gains fly in", "MainMenu",
       [](PlacedComponents& game) {
         game.SetLevel(12);
         // Saved before the boot, so the map opens with coins still to be shown flying in.
         game.Preferences().SetString(A::SESSION_DATA, R"({"_sessionCoins":4})");
         game.Boot();
       },
       [](PlacedComponents& game) {
         ASSERT_TRUE(Reward_Manager::Instance);
         // Addresses are compared: both components have to sit on one and the same node.
         EXPECT_EQ(&Reward_Manager::Instance->node(), &HeaderControls::instance->node());
         const Ref<Reward_Panel> rewards = TheOne<Reward_Panel>();
         ASSERT_TRUE(rewards);
         EXPECT_FALSE(rewards->gradient->node().activeSelf());

         int landed = 0;
         FlyingCurrency::OnCompleteStatic.Add(&rewards->node(), [&landed] { ++landed; });
         const std::string coins = std::to_string(Wallet().Get(ResourceType::Coin));
         // Waits for a landing as well as for the total, so a label that showed the right number
         // from the start would not end the wait early.
         game.RunUntil([&] { return landed > 0 && rewards->coin_txt->text() == coins; });
         EXPECT_EQ(rewards->gem_txt->text(), std::to_string(Wallet().Get(ResourceType::Gem)));
         EXPECT_TRUE(rewards->hearth_icon->IsActive());
       }},
      {"the developer's log, over the full belt's panel", "Puzzle",
       [](PlacedComponents& game) {
         game.SetConfig("debug_isEnabled", 1);
         // The first level's stages, left unfinished above, are not this level's.
         game.Preferences().Remove(A::SCENARIO_DATA);
         game.BootAtLevel(3);
         game.LoseStage();
         for (const std::string_view button : {"debug", "test_tab", "log"}) game.Tap(button);
       },
       [](PlacedComponents& game) {
         const Ref<Debug_Buttons> marker = TheOne<Debug_Buttons>();
         ASSERT_TRUE(marker);
         EXPECT_EQ(marker->node().name, "mark");
         game.Tap("mark");
         EXPECT_TRUE(game.Sees("Marked at 20"));
         // The mark has to reach the kept history and not just the text on screen.
         EXPECT_NE(LoggerDialog::History().find("Marked at 20"), std::string::npos);

         // A developer's look leaves the game as it was.
         game.Tap("close_log");
         game.Tap("close_debug");
         // The button belongs to the lost stage beneath, which must still be waiting for an
         // answer.
         EXPECT_TRUE(game.CanTap("play_on"));
       }},
      {"the editor's export", "Editor",
       [](PlacedComponents& game) {
         game.SetConfig("debug_isEnabled", 1);
         game.SetLevel(3);
         game.Boot();
         game.Tap("debug");
         game.Tap("pattern_editor");
         game.WaitForScene("Editor");
         for (const std::string_view button : {"io", "export"}) game.Tap(button);
       },
       [](PlacedComponents& game) {
         const Ref<Panel_Extended_None> progress = TheOne<Panel_Extended_None>();
         ASSERT_TRUE(progress);
         EXPECT_EQ(progress->node().name, "progress");
         // The panel was found although it is inactive, so the search covers hidden nodes too.
         EXPECT_FALSE(progress->node().activeSelf());

         game.Tap("for_the_build");
         // Looked at straight after the tap, with no wait between, so the panel has to open at
         // once and at full size.
         ASSERT_TRUE(progress->node().activeSelf()) << "the gathering of the records has begun";
         EXPECT_EQ(progress->node().localScale(), Vec3(1)) << "it does not pop in";
         EXPECT_TRUE(game.Sees("Working"));
         // Waits for the panel to close by itself, however long the work takes.
         game.RunUntil([&] { return !progress->node().activeSelf(); });
         EXPECT_FALSE(game.Sees("Working"));
         EXPECT_TRUE(game.CanTap("to_file"));
       }},
  };

  for (const Placement& placement : table) {
    SCOPED_TRACE(placement.where);
    placement.reach(*this);
    WaitForScene(placement.scene);
    placement.check(*this);
    // Ends this run so that the next `reach` can boot afresh.
    Quit();
  }
}

}  // namespace
}  // namespace game
