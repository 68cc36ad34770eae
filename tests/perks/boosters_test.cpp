/*
 * Plays the undo, move and shuffle boosters on a real board and checks what they do to tiles,
 * belt, charges and coins. Tests begin without perk picks, take tiles that do not match, press a
 * booster and compare snapshots of the board and belt from before and after. Others feed in
 * damaged or extreme stored values, or restart the board in the middle of an action. RandomPlay
 * ends the file with dice-driven play under each tile mechanic, checking the board's rules after
 * every turn.
 */
#include <fmt/format.h>
#include <limits>
#include <map>
#include <random>

#include "board/belt/belt_slot.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/play_area.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "engine/scene/clock.hpp"
#include "level/mechanics/puzzle_mechanics_core.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "perks/catalogue/perks_data.hpp"
#include "perks/perks_fixture.hpp"
#include "ui/input/input_model.hpp"

namespace game {
namespace {

using enum BoosterType;
using driver::SeenTile;

class Boosters : public PerksTest {
 protected:
  void Begin(int level = kLevel) {
    SkipPerkPicks();
    BootAtLevel(level);
    WaitForBoard();
  }
  // Waits for calm before the press and for the action's end after it, so that callers can compare
  // the board straight away. Tests of a badly timed press use Tap instead.
  void Use(std::string_view button) {
    TapWhenCalm(button);
    AwaitAction();
  }
  std::vector<SeenTile> Stashed() const {
    std::vector<SeenTile> tiles = Tiles();
    std::erase_if(tiles, [](const SeenTile& seen) { return !seen.tile->_stashed; });
    return tiles;
  }
  // Each occupied spot, and whether its tile can be taken.
  std::map<std::array<long, 3>, bool> Spots() const {
    std::map<std::array<long, 3>, bool> spots;
    for (const SeenTile& seen : Tiles()) {
      // Scaling by 20 and rounding gives whole-number keys in steps of 0.05, so that small float
      // errors after an animation do not make two equal boards differ.
      const Vec3 spot = seen.tile->node().localPosition() * 20.0f;
      spots[{std::lround(spot.x), std::lround(spot.y), std::lround(spot.z)}] = seen.free;
    }
    return spots;
  }
  static bool ShowsPrice(BoosterType type) {
    return BoostersController::Instance->Label(type)->_label_price->activeSelf();
  }
};

TEST_F(Boosters, UndosPutTheBoardBackAsItWas) {
  Begin();
  const auto untouched = Spots();
  TakeUnmatched(1);
  // The belt after one tile. Two undos must return to it, and the third to the untouched board,
  // using up all three charges.
  const auto first = Belt();
  TakeUnmatched(2);

  Use("booster_undo");
  Use("booster_undo");
  EXPECT_EQ(Belt(), first);
  Use("booster_undo");
  EXPECT_EQ(Spots(), untouched);
  EXPECT_EQ(Charges(UNDO), 0);
}

TEST_F(Boosters, MovesPileTilesUpAndGiveThemBackFromTheTop) {
  Begin();
  TakeUnmatched(2);
  Use("booster_move");
  const auto onBoard = [](const SeenTile& seen) { return !seen.tile->_stashed; };
  const std::vector<SeenTile> free = FreeTiles();
  // Tiles in the pile can be free as well, so one still on the board is picked explicitly.
  TakeTile(*std::ranges::find_if(free, onBoard));
  const std::string top = Belt().front();
  Use("booster_move");
  ASSERT_EQ(Stashed().size(), 3U);
  // Three tiles are piled but two are free: the third lies on one of the first two and covers it.
  EXPECT_EQ(std::ranges::count(Stashed(), true, &SeenTile::free), 2);

  const auto piled = Spots();
  // The highest tile is the one moved last. Taking it uncovers the tile beneath, so two are free
  // again, and the undo has to put it back on top.
  TakeTile(std::ranges::max(Stashed(), {}, [](const SeenTile& seen) { return seen.tile->node().position().y; }));
  EXPECT_EQ(Belt(), std::vector{top});
  Wait(0.6);
  EXPECT_EQ(std::ranges::count(Stashed(), true, &SeenTile::free), 2);
  Use("booster_undo");
  EXPECT_EQ(Spots(), piled);
}

TEST_F(Boosters, AShuffleKeepsTheShapeAndEmptiesTheUndoLogEvenWhenGameTimeCrawls) {
  Begin();
  TakeUnmatched(1);
  // Lets the taken tile reach the belt before the board's shape is recorded.
  Wait(0.8);
  const auto shape = Spots();
  const auto before = Tiles();
  Tap("booster_shuffle");
  // Slowed once the shuffle has begun, to show that it still finishes. The scale must be back at 1
  // for the steps that follow.
  clocks::SetTimeScale(0.3f);
  RunUntil([] { return !BoostersController::InAction(); });
  clocks::SetTimeScale(1);

  EXPECT_EQ(Spots(), shape);
  // The same spots are occupied, but the tiles have changed places among them.
  EXPECT_FALSE(std::ranges::equal(Tiles(), before, {}, &SeenTile::centre, &SeenTile::centre));
  // The shuffle emptied the log, so this undo finds nothing: the charge stays and the tile remains
  // on the belt.
  Use("booster_undo");
  EXPECT_EQ(Charges(UNDO), 3);
  EXPECT_EQ(Belt().size(), 1U);
}

TEST_F(Boosters, AChargeIsSpentFirstThenCoinsThenTheShopOpens) {
  // One charge and a price of 20 against 25 coins: the first undo spends the charge, the second
  // leaves 5 coins, and the third cannot be paid.
  SetConfig("boosters_currency", R"({"boosters":[{"type":1,"price":20,"charges":1}]})");
  Begin();
  Hold(ResourceType::Coin, 25);
  TakeUnmatched(3);
  EXPECT_FALSE(ShowsPrice(UNDO));

  Use("booster_undo");
  EXPECT_EQ(Held(ResourceType::Coin), 25);
  EXPECT_TRUE(ShowsPrice(UNDO));
  Use("booster_undo");
  EXPECT_EQ(Held(ResourceType::Coin), 5);
  Use("booster_undo");
  EXPECT_EQ(Belt().size(), 1U);
  WaitForText("Shop");

  Relaunch();
  // The spent charge was stored, and the configured one is not handed out again at the next
  // launch.
  EXPECT_EQ(Charges(UNDO), 0);
}

TEST_F(Boosters, APressThatCouldDoNothingCostsNothing) {
  Begin();
  Use("booster_undo");
  Use("booster_move");
  TakeUnmatched(1);
  // Pressed straight after the take, without the wait for calm that Use makes, so all three must
  // be refused.
  for (const char* button : {"booster_undo", "booster_move", "booster_shuffle"}) Tap(button);
  EXPECT_FALSE(BoostersController::InAction());
  EXPECT_EQ((std::array{Charges(SHUFFLE), Charges(UNDO), Charges(ERASE)}), (std::array{2, 3, 2}));
}

TEST_F(Boosters, ADamagedListIsNeitherUsedNorStored) {
  SetConfig("boosters_currency", "{\"boosters\":[");
  // Both sources of the list are broken, the remote one and the saved one. The game must fall back
  // to its defaults and save a list that can be read again.
  Preferences().SetString(A::BOOSTERS_CURRENCY, "not a list");
  Begin();
  EXPECT_EQ(Charges(UNDO), 3);
  EXPECT_EQ(FromJson<BoostersList>(Preferences().GetString(A::BOOSTERS_CURRENCY, "")).boosters.size(), 3U);
}

TEST_F(Boosters, StoredExtremesNeitherWrapAroundNorPayThePlayer) {
  Preferences().SetString(A::BOOSTERS_CURRENCY, R"({"boosters":[{"type":0,"price":2147483647,"charges":2147483647},
    {"type":1,"price":-500,"charges":-2147483648}]})");
  Preferences().SetInt(A::QUESTIONMARK_PERKS_USAGES_COUNT, std::numeric_limits<int>::max());
  Preferences().SetInt(A::VIP_PERKS_USED, std::numeric_limits<int>::max());
  Begin();

  // Added to a count already at the maximum, this would overflow an int, so the sum has to stop at
  // the limit.
  Boosters_Currency::Add(SHUFFLE, std::numeric_limits<int>::max(), true);
  EXPECT_TRUE(Sees("99+"));
  EXPECT_GT(Boosters_Currency::GetBoosterByType(SHUFFLE)->Price(), 0);

  const int coins = Held(ResourceType::Coin);
  TakeUnmatched(1);
  Use("booster_undo");
  // A stored price of -500 must not turn a purchase into a gain.
  EXPECT_LE(Held(ResourceType::Coin), coins);
  Boosters_Currency::Add(UNDO, 1, true);
  // The stored count was the lowest int. Adding 1 gives exactly 1, so a negative count is treated
  // as zero.
  EXPECT_EQ(Charges(UNDO), 1);

  IPerksCore& perks = Game::Instance()->PerksCore();
  perks.DidSelectQuestionmarkPerk();
  perks.SetSlotSelected(PERKS::PERK_EXTRA_BELT_SLOT_LEVEL);
  // The counter stood at its maximum, and one more use must not wrap it to a negative number.
  EXPECT_GT(Game::Instance()->EditableData().PerksEditable().QuestionmarkPerksUsagesCount(), 0);
  EXPECT_FALSE(perks.CanUsePerk(PERKS::PERK_EXTRA_BELT_SLOT_LEVEL));
}

TEST_F(Boosters, UnlockOneStageAfterAnother) {
  Begin(1);
  const auto shown = [this] {
    Wait(1);
    // Shuffle, undo, move and backpack, in that order. The expected arrays below gain one booster
    // per stage, while the backpack stays out of reach.
    return std::array{CanTap("booster_shuffle"), CanTap("booster_undo"), CanTap("booster_move"), CanTap("backpack")};
  };
  EXPECT_EQ(shown(), (std::array{true, false, false, false}));
  FinishStage();
  WaitForBoard();
  EXPECT_EQ(shown(), (std::array{true, true, false, false}));
  FinishStage();
  WaitForBoard();
  EXPECT_EQ(shown(), (std::array{true, true, true, false}));
}

TEST_F(Boosters, AnActionEndsOnceWhenItsBoardGoes) {
  Begin();
  for (const char* button : {"booster_undo", "booster_move", "booster_shuffle"}) {
    TakeUnmatched(2);
    TapWhenCalm(button);
    // Lands in the middle of the action, so the restart takes away the tiles it is working on.
    Wait(0.7);
    Runner().RestartScenario();
    Frames(2);
    EXPECT_FALSE(BoostersController::InAction()) << button;

    WaitForBoard();
    EXPECT_TRUE(Belt().empty());
    Wait(3);
    // Three seconds have just passed without input. A later touch time would mean that something
    // left over from the old action still ran on the new board.
    EXPECT_GT(clocks::Time() - Game::Instance()->InputModel().LastTouchTime(), 2.5) << button;
  }
}

class RandomPlay : public Boosters, public testing::WithParamInterface<int> {
 protected:
  // Checks the rules that hold whatever was played. Tiles leave in threes, so for each tag the
  // board and belt together hold a multiple of three, and a tile is free exactly when nothing
  // covers it, both in the game's logic and in how it looks.
  void CheckBoard() {
    const std::vector<SeenTile> tiles = Tiles();
    std::map<std::string, int> counts;
    for (const SeenTile& seen : tiles) ++counts[seen.tag];
    for (const std::string& tag : Belt()) ++counts[tag];
    for (const auto& [tag, count] : counts) ASSERT_EQ(count % 3, 0) << tag;

    for (const SeenTile& seen : tiles) {
      const bool covered = std::ranges::any_of(tiles, [&](const SeenTile& other) { return Covers(other, seen); });
      ASSERT_EQ(seen.tile->IsFree(), !covered) << seen.tag << " at " << seen.centre.x << ", " << seen.centre.y;
      const PuzzleTileState state = seen.tile->GetVisualState();
      ASSERT_EQ(state == PuzzleTileState::enabled || state == PuzzleTileState::stashedTop, !covered);
    }
  }

  // Works out covering from positions alone, independently of IsFree. Neighbours a full tile apart
  // do not count, hence the 0.1 taken off, while in the pile the tile must lie almost directly
  // above. A tile compared with itself has no height gap, so callers need not leave it out.
  static bool Covers(const SeenTile& upper, const SeenTile& lower) {
    const Vec3 gap = upper.tile->node().localPosition() - lower.tile->node().localPosition();
    const float reach = lower.tile->_stashed ? 0.5f : kTileSize - 0.1f;
    return upper.tile->_stashed == lower.tile->_stashed && gap.y > 0.5f && std::abs(gap.x) < reach &&
           std::abs(gap.z) < reach;
  }
};

// The parameter is the tile mechanic that every stage has.
TEST_P(RandomPlay, KeepsTheBoardWholeAndAlwaysGivesInputBack) {
  // A band that no other follows covers no level, so the mechanic's band is closed by a plain one.
  SetConfig(
      "mechanics_chance_story",
      fmt::format(R"([{{"level_min":0,"chances":[[{},100]]}},{{"level_min":100,"chances":[[0,100]]}}])", GetParam()));
  // Far more charges than the turns can use, so a press is not refused for want of one.
  SetConfig("boosters_currency",
            R"({"boosters":[{"type":0,"charges":99},{"type":1,"charges":99},{"type":2,"charges":99}]})");
  // Set before the game boots, and fixed per mechanic so that a failing run can be repeated. The
  // added 1 avoids a zero, which std::minstd_rand replaces with 1, giving the first two mechanics
  // the same dice.
  seed = GetParam() + 1;
  std::minstd_rand dice(seed);
  // The third stage of this level has side stacks.
  Begin(14);
  for (int stage = 0; stage < 2; ++stage) {
    FinishStage();
    WaitForBoard();
  }
  // Makes sure that the board has the stacks this test is meant to cover, or it could pass without
  // touching them.
  ASSERT_TRUE(std::ranges::any_of(Tiles(), [](const SeenTile& seen) { return seen.tile->Stacked(); }));
  Game& game = *Game::Instance();
  const auto mechanics =
      game.PuzzleMechanicsCore().GetPuzzleMechanics(game.Data().Profile().CurrentLevel(), Runner().PlayableStage());
  // A stage without a mechanic returns an empty list, which counts as 0.
  ASSERT_EQ(mechanics.empty() ? 0 : static_cast<int>(mechanics.front().type), GetParam());

  // Whatever the dice do later, each booster is used once.
  for (const char* button : {"booster_undo", "booster_move", "booster_shuffle"}) {
    TakeUnmatched(1);
    TapWhenCalm(button);
    ASSERT_TRUE(BoostersController::InAction()) << button;
    AwaitAction();
  }

  constexpr std::array kButtons{"booster_undo", "booster_undo", "booster_move", "booster_shuffle"};
  // Stops early at nine tiles, so that enough are left for the turns to work with.
  for (int turn = 0; turn < 24 && Tiles().size() > 9; ++turn) {
    // Hurried taps, with a booster pressed at any moment after them; the belt is never filled.
    for (auto taps = dice() % 4; taps > 0 && TilesBelt::instance->GetFreeSlotsCount() > 2; --taps) {
      // The check for an empty list also keeps the modulo from dividing by zero.
      if (const auto free = FreeTiles(); !free.empty()) TapAt(free[dice() % free.size()].centre);
      Frames(static_cast<int>(dice() % 20));
    }
    Frames(static_cast<int>(30 + dice() % 40));
    Tap(kButtons[dice() % kButtons.size()]);
    if (BoostersController::InAction()) {
      Frames(static_cast<int>(dice() % 60));
      // A touch on a tile in mid-action, which must neither corrupt the board nor leave input
      // blocked.
      TapAt(Tiles().front().centre);
    }
    AwaitAction();
    Wait(1.2);
    ASSERT_TRUE(TileTouch::instance->AcceptsInput()) << "turn " << turn;
    // A failed ASSERT leaves just CheckBoard, so this wrapper is what stops the play at the first
    // broken turn.
    ASSERT_NO_FATAL_FAILURE(CheckBoard()) << "turn " << turn;
  }
}

// The end of the range is excluded, so the mechanics are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Mechanics, RandomPlay, testing::Range(0, 6));

}  // namespace

}  // namespace game
