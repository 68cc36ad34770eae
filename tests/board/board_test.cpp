/*
 * Plays boards written out as strings of tags and compares the belt, the wallet, the board's state
 * and the analytics with what the rules predict. Board tests call Lay first, since tiles and belt
 * are reached through the belt that it brings up. Taps change the belt at once, while matches,
 * payments and reports need game time, which is why waits stand between a tap and the check of its
 * result. The last two groups work without Lay: one moves bare belt points, the other boots levels
 * to see which pictures they choose.
 */
#include <random>

#include "board/background/puzzle_background.hpp"
#include "board/belt/belt_configurations.hpp"
#include "board/belt/belt_modifications.hpp"
#include "board/belt/belt_points_alignment.hpp"
#include "board/board_fixture.hpp"
#include "board/items/puzzle_tile_sprite_manager.hpp"
#include "board/play_area.hpp"
#include "core/data/a.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "meta/diorama/location_data.hpp"
#include "perks/boosters/boosters_controller.hpp"

namespace game {
namespace {

// A tile is covered when another lies more than 0.5 higher and their centres are closer than a
// tile's width in both x and z. The 0.1 taken off the width keeps tiles that merely touch edge to
// edge from counting. The tile itself may be in the list, because its own height gap is zero.
bool IsOverlapped(const PuzzleTile& tile, const Refs<PuzzleTile>& all) {
  return std::ranges::any_of(all, [&](const auto& other) {
    const Vec3 gap = other->node().localPosition() - tile.node().localPosition();
    return gap.y > 0.5f && std::max(std::abs(gap.x), std::abs(gap.z)) < kTileSize - 0.1f;
  });
}

// Compares the board's idea of a free tile with plain geometry after every move. The seed is
// fixed, so a failure on some move comes back on the next run.
TEST_F(BoardTest, ATileIsFreeExactlyWhenNoneOverlapsIt) {
  std::mt19937 random(5);
  std::vector<Data_Tile> tiles;
  while (tiles.size() < 72) {
    const Data_Tile tile{static_cast<int>(random() % 15), static_cast<int>(random() % 8),
                         static_cast<int>(random() % 6), "1"};
    // A tile spans two units, so two tiles of one layer collide when they are less than two apart
    // in both x and z: (3, 4) and (4, 5) collide, (3, 4) and (5, 4) do not. Colliding draws are
    // thrown away until 72 tiles fit.
    const auto collides = [&](const Data_Tile& t) {
      return t.y == tile.y && std::abs(t.x - tile.x) < 2 && std::abs(t.z - tile.z) < 2;
    };
    if (std::ranges::none_of(tiles, collides)) tiles.push_back(tile);
  }
  Lay(tiles, 2, 6);
  // With one tag for all, any three tiles match, so random choices do not crowd the belt with
  // tiles that have no partner.
  for (const auto& tile : Board()._puzzleTileObjects) Puzzle::AssignSpriteToTile({}, *tile, "1");
  Wallet().Add(ResourceType::Coin, 10000, ResourceFlow::TILE_MATCH);

  for (int move = 1; Tiles().size() > 1; ++move) {
    // Read anew for each move, since a taken tile must stop covering those below it.
    const Refs<PuzzleTile> all = Board().GetExistingPuzzleTiles();
    for (const auto& seen : Tiles()) {
      ASSERT_EQ(seen.free, !IsOverlapped(*seen.tile, all)) << "move " << move;
      // The look must agree with the rule: a free tile is drawn neither disabled nor stashed, and
      // a covered one is drawn as one of the two.
      ASSERT_EQ(seen.tile->GetVisualState() != PuzzleTileState::disabled &&
                    seen.tile->GetVisualState() != PuzzleTileState::stashed,
                seen.free)
          << "move " << move;
    }
    const auto free = FreeTiles();
    TakeTile(free[random() % free.size()]);
    // Every seventh move uses a booster if the belt holds anything: moves 7 and 14 undo, move 21
    // erases. Both put tiles back in play, so the next round checks the covering again.
    if (move % 7 != 0 || Belt().empty()) continue;
    Wait(1);
    move % 21 == 0 ? TheBelt().Erase_Booster() : TheBelt().Undo_Booster();
    WaitForBoard();
  }
}

// The first four taps take 1, 2, 3, 1, and the second 1 goes in beside the first rather than at
// the end.
TEST_F(BoardTest, LikeTilesGatherAndMatchInThrees) {
  Lay(Flat("123112233"));
  TapTiles({0, 1, 2, 3});
  EXPECT_EQ(Belt(), (Tags{"1", "1", "2", "3"}));
  TapTiles({4, 5});
  // The third 1 completes a match, yet the three tiles stay on the belt until time passes. Later
  // taps have to cope with them.
  EXPECT_EQ(Belt(), (Tags{"1", "1", "1", "2", "2", "3"}));
  Wait(0.5);
  EXPECT_EQ(Belt(), (Tags{"2", "2", "3"}));
  EXPECT_EQ(Board().GetState(), ScenarioElementState::INPROGRESS);
  TapTiles({6, 7, 8});
  Wait(1);
  EXPECT_EQ(Analytics("chunk_completed").size(), 1U);
  EXPECT_TRUE(Belt().empty());
}

TEST_F(BoardTest, IsWonWithTapsAsFastAsTheyCanCome) {
  Lay(Flat("111111222222333333444555666777"));
  // A copy, so that the loop does not depend on what taking tiles does to the board's own list.
  const Refs<PuzzleTile> tiles = Board()._puzzleTileObjects;
  for (const auto& tile : tiles) {
    // Taps on a belt that is crowded with waiting matches are refused, and must do no harm.
    const Vec2 centre = Seen(tile).centre;
    // Repeats the tap until the tile itself says that it is in the belt. The limit of 60 turns a
    // belt that refuses for ever into a failure instead of a hang.
    for (int taps = 0; !tile->inBelt; ++taps) {
      ASSERT_LT(taps, 60);
      TapAt(centre);
    }
  }
  Wait(1);
  EXPECT_TRUE(Belt().empty());
  EXPECT_EQ(Analytics("chunk_completed").size(), 1U);
  EXPECT_TRUE(Analytics("table_full").empty());
}

// The first seven taps take 1, 1, 2, 3, 4, 5, 1. The seventh fills the last slot but completes the
// 1s, so the belt does not count as full. After the match 2, 3, 4, 5 remain, and 6, 7, 8 fill the
// seven slots without a match.
TEST_F(BoardTest, AFullBeltFailsUnlessItsLastTileMatches) {
  Lay(Flat("112345167890"));
  TapTiles({0, 1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(TheBelt().IsFull());
  Wait(1);
  TapTiles({7, 8, 9});
  EXPECT_EQ(Board().GetState(), ScenarioElementState::FAILED);
  EXPECT_TRUE(FreeTiles().empty());
  Wait(0.5);
  // The failure is reported only once the offer to play on appears, not at the moment the belt
  // fills.
  EXPECT_TRUE(Analytics("table_full").empty());
  WaitForButton("play_on");
  EXPECT_EQ(Analytics("table_full").size(), 1U);
}

TEST_F(BoardTest, ARestartDropsTheFailureReportAndPendingRewardTiles) {
  Lay(Flat("123456789"));
  TapTiles({0, 1, 2, 3, 4, 5, 6});
  // The count is static and so does not go away with the board. A restart has to clear it, or gem
  // tiles, tagged Z, would turn up among the new ones.
  Puzzle::_gemsToSpawn = 2;
  ScenarioRunner::Instance->RestartScenario();
  Wait(1);
  // Once more in the middle of the drop-in, which holds the boosters' flag.
  ScenarioRunner::Instance->RestartScenario();
  Frames(2);
  // The second restart cuts off a drop-in that had raised this flag, and nothing else would lower
  // it for the new board.
  EXPECT_FALSE(BoostersController::InAction());
  WaitForBoard();
  EXPECT_TRUE(Analytics("table_full").empty());
  for (const auto& seen : Tiles()) EXPECT_NE(seen.tag, "Z");
}

TEST_F(BoardTest, OnlyAReleaseOverThePressedTileTakesIt) {
  Lay(Flat("123456789"));
  const Vec2 first = Seen(Tile(0)).centre;
  const Vec3 home = Tile(0)->node().localPosition();
  // Three ways for a press to end without a take: it is cancelled, it is released over another
  // tile, or a booster begins while the finger is down.
  const std::function<void()> otherEnds[] = {
      [&] { Cancel(); },
      [&] {
        Move(Seen(Tile(3)).centre);
        Release();
      },
      [&] {
        BoostersController::SetInAction(true);
        Frames();
        // The flag is down again before the release, so the tile stays only if the press was
        // dropped while the flag was up.
        BoostersController::SetInAction(false);
        Release();
      },
  };
  for (const auto& end : otherEnds) {
    Press(first);
    // A pressed tile grows, which shows that the press did reach it. Otherwise the checks after
    // the ending would pass for nothing.
    EXPECT_GT(Tile(0)->node().localScale().x, 1.1f);
    end();
    EXPECT_EQ(Tile(0)->node().localPosition(), home);
    EXPECT_EQ(Tile(0)->node().localScale(), kOne);
    EXPECT_TRUE(Seen(Tile(1)).free);
  }
  // A press on nothing must not inherit the last press's tile.
  Press({5, 600});
  Move(first);
  Release();
  EXPECT_TRUE(Belt().empty());
}

// The pay is one for each match, not one for each tile: three Y tiles give one coin, three Z tiles
// one gem.
TEST_F(BoardTest, AMatchOfCoinsOrGemsPaysOne) {
  Lay(Flat("YYYZZZ111"));
  const int coins = Wallet().Get(ResourceType::Coin);
  const int gems = Wallet().Get(ResourceType::Gem);
  TapTiles({0, 1, 2, 3, 4, 5});
  Wait(1);
  EXPECT_TRUE(Sees("+1"));
  EXPECT_EQ(Wallet().Get(ResourceType::Coin), coins + 1);
  EXPECT_EQ(Wallet().Get(ResourceType::Gem), gems + 1);
}

TEST_F(BoardTest, LayoutsAndTheBlockerSetTheCapacity) {
  Lay(Flat("123456789"));
  for (const char* key : {"k", "i", "keypad3"}) Key(key);
  EXPECT_EQ(TheBelt().GetFreeSlotsCount(), 7) << "a player's keyboard must do nothing";
  EXPECT_TRUE(TilesWhere(true).empty());

  TheBelt().TilesBeltConfigurations->SetConfiguration(BeltConfigType::EXTENDED);
  EXPECT_EQ(TheBelt().GetFreeSlotsCount(), 8);
  // A second blocker must change nothing: eight slots less one is seven, not six.
  for (int twice = 0; twice < 2; ++twice)
    TheBelt().TilesBeltModifications->AddModification(BeltModificationType::BLOCKER);
  EXPECT_EQ(TheBelt().GetFreeSlotsCount(), 7);
  Wait(1);
  TapTiles({0, 1, 2, 3, 4, 5});
  // Six different tiles lie in seven usable slots. The normal layout with the blocker leaves six,
  // so the belt is full without another tap and the offer to play on must follow.
  TheBelt().TilesBeltConfigurations->SetConfiguration(BeltConfigType::NORMAL);
  WaitForButton("play_on");
}

TEST_F(BoardTest, DeveloperKeysActWhileDebugIsOn) {
  SetConfig("debug_isEnabled", 1);
  Lay(Flat("YYY123456789"));
  TapTiles({0, 1, 2});
  // Long enough for the match's own "+1" to be gone, so that the next one can only come from the
  // key.
  Wait(3);
  ASSERT_FALSE(Sees("+1"));
  Key("f");
  Wait(0.5);
  EXPECT_TRUE(Sees("+1")) << "the last coin's flight is shown again";

  // The keys work on the state that the one before left, so their order matters: from seven slots,
  // k adds one, i takes one, o gives it back and l returns to seven.
  const std::pair<const char*, int> freeAfterKey[] = {{"k", 8}, {"i", 7}, {"o", 8}, {"l", 7}};
  for (const auto& [key, free] : freeAfterKey) {
    Key(key);
    EXPECT_EQ(TheBelt().GetFreeSlotsCount(), free) << key;
  }
  Key("keypad3");
  EXPECT_FALSE(TilesWhere(true).empty());
}

// Two 1s on the belt make tile 5, the last 1, the hint. It starts to pulse between 4.5 and 6
// seconds after the last tap, and tile 2 must stay still.
TEST_F(BoardTest, AnIdlePlayerIsShownTheMatchingTile) {
  Lay(Flat("112231233"));
  TapTiles({0, 1});
  const auto pulses = [](int index) { return tween::IsTweening(Tile(index)->node()); };
  EXPECT_FALSE(Within(4.5, [&] { return pulses(5); }));
  EXPECT_TRUE(Within(1.5, [&] { return pulses(5); }));
  EXPECT_FALSE(pulses(2));
  Wait(0.2);
  // A tap on an empty spot counts as activity: it ends the pulse and must bring back the full
  // size, not leave the tile at the size it had reached.
  TapAt({5, 600});
  EXPECT_FALSE(pulses(5));
  EXPECT_EQ(Tile(5)->node().localScale(), kOne);
}

TEST_F(BoardTest, ThePlayAreaAndTheBeltFitEveryScreen) {
  Lay(Flat("111"));
  // Turns a z on the ground into a canvas height. The canvas has its origin in the middle, so its
  // top edge is half its height.
  const auto canvasY = [](float z) { return PixelToCanvas(Camera::main->WorldToScreen({0, 0, z})).y; };
  for (const int height : {1920, 2400}) {
    SetScreen(1080, height);
    Frames(2);
    const float top = CanvasSize().y / 2;
    const float beltZ = TheBelt().node().position().z;
    EXPECT_LE(canvasY(kPlayArea.max.y), top - 330);
    // Half a tile's depth is added to the stash point, so that the tile's far edge, not its
    // centre, is compared with the play area.
    EXPECT_LT(TheBelt().node().Find("stash_points")->child(0).position().z + 1, kPlayArea.min.y);
    EXPECT_NEAR(canvasY(beltZ), -top + 290 + 140, 5);
  }
}

TEST_F(BoardTest, ABusyBoardStaysWithinItsDrawCalls) {
  Lay(Flat("111111222222333333444444YYY"));
  using enum MECHANICS;
  for (const MECHANICS mechanic :
       {MECHANIC_SECRET_TILE, MECHANIC_ROPE, MECHANIC_CLOSING_TILE, MECHANIC_JOKER_TILE, MECHANIC_SWITCHING_TILE}) {
    Attach(mechanic, 2);
  }
  DrawList list;
  int most = 0;
  // Draws every frame that passes from here on and keeps the highest count. The hook refers to
  // locals, so it is cleared before they go out of scope.
  aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    DrawFrame(list);
    most = std::max(most, list.DrawCallCount());
  };
  Wait(1.5);
  for (int taps = 0; taps < 9; ++taps) TakeBestTile();
  aroundFrame = {};
  // Shows that the hook did run; without it the limit below would hold even if nothing was drawn.
  EXPECT_GT(most, 0);
  EXPECT_LE(most, 20);
}

using BeltPoints = EngineTest;

TEST_F(BeltPoints, FollowTheSetOfTheAttachedMods) {
  using enum BeltPointsMod;
  Node& row = Node::Create("row");
  for (int point = 0; point < 3; ++point) row.AddChild("point");
  // The set without mods spreads three points evenly over 0 to 4. For the other, even spacing
  // would give -3, 0 and 3, and the test expects the last two one lower, at -1 and 2.
  const std::vector<BeltPointsSettings> sets{{._x0 = 0, ._x1 = 4, ._slotsCount = 3},
                                             {._x0 = -3, ._x1 = 3, ._xS = 1, ._slotsCount = 3, .MODS = {EXTEND}}};
  const auto alignment = row.Add<BeltPointsAlignment>(sets, row.Add<SpriteRenderer>());
  const auto xs = [&row] {
    return Vec3(row.child(0).position().x, row.child(1).position().x, row.child(2).position().x);
  };
  alignment->Mod_Add(EXTEND);
  EXPECT_EQ(xs(), Vec3(-3, -1, 2));
  alignment->Mod_Add(BLOCK);
  // Now only BLOCK is attached, and neither set is made for it. The points stay where the last
  // matching set put them.
  alignment->Mod_Remove(EXTEND);
  EXPECT_EQ(xs(), Vec3(-3, -1, 2)) << "no set has the blocker";
  alignment->Reset();
  EXPECT_EQ(xs(), Vec3(0, 2, 4));
}

using TilePictures = GameTest;

TEST_F(TilePictures, EveryLocationHasItemsAndABackground) {
  Boot();
  for (const LocationData& location : AllLocations()) {
    EXPECT_EQ(ItemsOfLocation(location.location_id).size(), 5U) << location.location_id;
    EXPECT_FALSE(LoadBackgrounds(location.puzzle_backgrounds).empty()) << location.location_id;
  }
}

TEST_F(TilePictures, ADamagedPoolIsStartedAfresh) {
  // Stored before the boot, so that the level start meets a pool it cannot read and has to build
  // the full fifteen entries again.
  Preferences().SetString(A::DEFAULT_ITEM_POOL, "3,{broken");
  BootAtLevel(4);
  WaitForBoard();
  EXPECT_EQ(PuzzleTileSpriteManager::Instance->defaultItemPool.size(), 15U);
  for (const auto& seen : Tiles()) EXPECT_TRUE(seen.tile->_content->picture) << seen.tag;
}

TEST_F(TilePictures, TheDefaultPoolMovesOnEveryOtherLevel) {
  // The pool is kept between boots, so the order of the levels matters. From 5 to 11 it moves by a
  // single item: it steps when such a level starts and is not worked out from the level's number.
  const std::pair<int, const char*> firstTagAtLevel[] = {{3, "0"}, {4, "0"}, {5, "1"}, {11, "2"}, {12, "2"}};
  SkipPerkPicks();
  for (const auto& [level, first] : firstTagAtLevel) {
    BootAtLevel(level);
    RunUntil([this] { return !Tiles().empty(); });
    // The list starts with the tags passed in, goes on with two items of the location and fills up
    // from the default pool, three besides those passed in.
    EXPECT_EQ(PuzzleTileSpriteManager::Instance->defaultItemPool.front(), first) << level;
    EXPECT_EQ(PuzzleTileSpriteManager::Instance->GetTotalPuzzleItemTagList({"Z"}, 2, 3),
              (Tags{"Z", "000", "001", first}));
    Quit();
  }
}

TEST_F(TilePictures, MasterModeGoesRoundAShortLocationSequence) {
  SetConfig("location_sequence", "PARK,BURGER");
  // The stored index points past the end of a sequence of two, as happens when the sequence
  // becomes shorter.
  Preferences().SetInt(A::MASTER_MODE_LOCATION_SHIFT_LAST_LOCATION_INDEX, 7);
  SkipPerkPicks();
  BootAtLevel(500);
  WaitForBoard();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences().GetInt(A::MASTER_MODE_LOCATION_SHIFT_LAST_LOCATION_INDEX, -1), 0);
  EXPECT_EQ(PuzzleTileSpriteManager::Instance->currentLocationItems.at(0).tag, "000");
}

TEST_F(TilePictures, TheGroundFollowsTheLocationMasterModeAndHandicaps) {
  // A set can hold several pictures and any of them may be shown, so the picture must be one of
  // the set, while the logo must be exactly the set's own.
  const auto shows = [](const char* set) {
    const Node& ground = Puzzle_Background::instance->node();
    const Puzzle_Background_Data expected = LoadBackgrounds({set}).at(0);
    return ground.Find("logo")->Get<Image>()->picture == expected.logo &&
           std::ranges::count(expected.background, ground.Find("picture")->Get<Image>()->picture) == 1;
  };
  BootAtLevel(4);
  WaitForBoard();
  EXPECT_TRUE(shows("park"));
  Puzzle_Background::instance->SetBackground(BackgroundType::negative);
  EXPECT_TRUE(shows("negative"));
  Puzzle_Background::SetPositiveBackground();
  EXPECT_TRUE(shows("park"));
  Quit();

  SkipPerkPicks();
  BootAtLevel(500);
  WaitForBoard();
  EXPECT_TRUE(shows("master"));
  // The positive background is chosen from the player's progress: park on level 4, but master
  // here, so leaving a handicap must not bring back a location's ground.
  Puzzle_Background::SetPositiveBackground();
  EXPECT_TRUE(shows("master"));
}

TEST_F(TilePictures, APackageWithoutTagsFallsBackToTheDefaultPool) {
  SetConfig("remotePuzzleContentDataSimulation", R"({"defaults":[],"locationData":[]})");
  BootAtLevel(4);
  WaitForBoard();
  for (const auto& seen : Tiles()) EXPECT_TRUE(FindItemSprite({}, seen.tag)) << seen.tag;
}

}  // namespace
}  // namespace game
