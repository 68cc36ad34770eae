/*
 * Attaches tile modifiers to small boards and checks how taking, undoing, shuffling and restarting
 * change them. Attach works on the board as it lies, so tiles must be laid first, and those
 * already taken or stashed are left out. It returns all modified tiles, not only the new ones.
 * Many checks rest on the number of modified tiles, since a rope or a pair of mice covers two for
 * each one asked for.
 */
#include "board/belt/belt_modifications.hpp"
#include "board/board_fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/render/world_text.hpp"
#include "level/start/start_puzzle.hpp"
#include "ui/catalogues/catalogues.hpp"

namespace game {
namespace {

using enum MECHANICS;
using Modifiers = BoardTest;

TEST_F(Modifiers, AStageCanBeWonWithEach) {
  Lay(Flat("111111222222333333444444"));
  for (const MECHANICS mechanic :
       {MECHANIC_SECRET_TILE, MECHANIC_ROPE, MECHANIC_CLOSING_TILE, MECHANIC_JOKER_TILE, MECHANIC_SWITCHING_TILE}) {
    Attach(mechanic, 2);
  }
  // Two each of secret tiles, hatches and jokers make six, and two ropes and two pairs of mice
  // cover four tiles each: 6 + 8 = 14. A tile given two modifiers would lower the sum.
  EXPECT_EQ(TilesWhere(true).size(), 14U) << "no tile may get two";
  Wait(1);
  WinStage();
  Wait(1);
  EXPECT_TRUE(Belt().empty());
}

TEST_F(Modifiers, HatchesAlternateAndOpenWhenNothingElseIsLeft) {
  Lay(Flat("111222"));
  const auto hatches = Attach(MECHANIC_CLOSING_TILE, 5);
  ASSERT_EQ(hatches.size(), 2U) << "one for each item";
  const auto open = [&] { return std::pair(hatches[0]->Interaction(), hatches[1]->Interaction()); };
  Wait(0.6);
  // Hatches start shut, so this tap must be refused.
  TapTile(hatches[0]);
  EXPECT_TRUE(Belt().empty());

  const auto plain = TilesWhere(false);
  TapTile(plain[0]);
  const auto first = open();
  EXPECT_NE(first.first, first.second);
  TapTile(plain[1]);
  EXPECT_EQ(open(), std::pair(first.second, first.first));

  // Taking the one that has just opened would open the other, so make sure that the last is left shut.
  TapTile(plain[2]);
  // Takes whichever hatch is open. The other then opens in its turn, and taking the last plain
  // tile would shut it again, but with nothing else left it has to stay open.
  TapTile(hatches[open().first ? 0 : 1]);
  const auto last = TilesWhere(true).at(0);
  ASSERT_TRUE(last->Interaction());
  TapTile(plain[3]);
  Frames();
  EXPECT_TRUE(Seen(last).free);
}

TEST_F(Modifiers, AJokerWaitsForThreeTilesAndStartsOverAfterAnUndo) {
  Lay(Flat("111111111"));
  Wallet().Add(ResourceType::Coin, 1000, ResourceFlow::TILE_MATCH);
  const auto joker = Attach(MECHANIC_JOKER_TILE, 1).at(0);
  const auto plain = TilesWhere(false);
  TapTile(joker);
  Wait(1);
  TheBelt().Undo_Booster();
  WaitForBoard();
  EXPECT_EQ(joker->GetModsCount(), 1);

  // The earlier take and undo must not count. The joker needs three tiles after it, and two have
  // come, so the countdown shows 1 and nothing matches yet.
  for (const auto& tile : {joker, plain[0], plain[1]}) TapTile(tile);
  Wait(1);
  EXPECT_EQ(Belt().size(), 3U);
  const auto countdown = joker->node().Find("count");
  EXPECT_TRUE(countdown->IsActive());
  EXPECT_EQ(countdown->Get<WorldText>()->text, "1");
  TapTile(plain[2]);
  Wait(1.5);
  // The joker leaves with two of the three 1s: four tiles less three is one.
  EXPECT_EQ(Belt().size(), 1U);
  EXPECT_FALSE(joker);
}

TEST_F(Modifiers, AJokerThatEndsTheBoardOnTheLastSlotIsNoFailure) {
  Lay(Flat("112233444"));
  TapTiles({6, 7, 8});
  Wait(1);
  // Five tiles and a blocked slot: only the joker is left, for the last place.
  Puzzle::AssignSpriteToTile({}, *Tile(5), "1");
  // Takes 1, 1, 2, 2, 3. With the blocker six slots remain, and the joker takes the sixth. It must
  // match the two 1s before the full belt is judged a failure.
  TapTiles({0, 1, 2, 3, 4});
  TheBelt().TilesBeltModifications->AddModification(BeltModificationType::BLOCKER);
  TapTile(Attach(MECHANIC_JOKER_TILE, 1).at(0));
  Wait(1);
  EXPECT_EQ(Belt(), (Tags{"2", "2", "3"}));
  EXPECT_TRUE(Analytics("table_full").empty());
}

TEST_F(Modifiers, ARopeTakesBothTilesAndNeedsRoomForBoth) {
  Lay(Flat("0123456789YZ"));
  Attach(MECHANIC_ROPE, 2);
  TapTile(TilesWhere(true).at(0));
  EXPECT_EQ(Belt().size(), 2U);
  // Leaves six tiles on seven slots. The second rope needs two places and finds one, so the tap
  // must take neither of its tiles.
  for (int more = 0; more < 4; ++more) TapTile(TilesWhere(false).at(0));
  ASSERT_EQ(TilesWhere(true).size(), 2U);
  TapTile(TilesWhere(true).at(0));
  EXPECT_EQ(Belt().size(), 6U);
}

TEST_F(Modifiers, AShuffleTiesAsManyRopesAsItCutOnThisBoard) {
  Lay(Flat("111222333"));
  EXPECT_EQ(Attach(MECHANIC_ROPE, 2).size(), 4U);
  const auto spawner = ScenarioRunner::Instance->startPuzzle();
  spawner->Shuffle_Backpack();
  EXPECT_TRUE(TilesWhere(true).empty());
  WaitForBoard();
  EXPECT_EQ(TilesWhere(true).size(), 4U);

  // The restart comes before the shuffle has tied its ropes again. The number still owed belongs
  // to the old board, and the next shuffle must not tie ropes on the new one.
  spawner->Shuffle_Backpack();
  ScenarioRunner::Instance->RestartScenario();
  Wait(1);
  WaitForBoard();
  spawner->Shuffle_Backpack();
  WaitForBoard();
  EXPECT_TRUE(TilesWhere(true).empty());
}

TEST_F(Modifiers, MiceTradeItemsUntilOneIsTaken) {
  Lay(Flat("123456789"));
  const auto mice = Attach(MECHANIC_SWITCHING_TILE, 1);
  const Tags before{mice.at(0)->Tag(), mice.at(1)->Tag()};
  TapTile(TilesWhere(false).at(0));
  EXPECT_EQ((Tags{mice[1]->Tag(), mice[0]->Tag()}), before);
  TapTile(mice[1]);
  EXPECT_EQ(mice[0]->GetModsCount(), 0);
  // The mouse left over has lost its modifier and now counts as plain, so another tile is picked.
  // Its item must stay as the first trade left it.
  TapTile(TilesWhere(false).back() == mice[0] ? TilesWhere(false).front() : TilesWhere(false).back());
  EXPECT_EQ(mice[0]->Tag(), before[1]);
}

TEST_F(Modifiers, RopesAndMiceWorkWithoutLooks) {
  Lay(Flat("123456789"));
  // An empty collection: the rules must work with no picture to show for them.
  const GraphicsCollection noLooks;
  TilesModificationModel model(MakeTileModificationsCollection(), noLooks);
  model.ApplyMods(Board(), {{MECHANIC_ROPE, 1}});
  const auto roped = TilesWhere(true);
  model.ApplyMods(Board(), {{MECHANIC_SWITCHING_TILE, 1}});
  EXPECT_EQ(TilesWhere(true).size(), 4U);
  TapTile(roped.at(0));
  EXPECT_EQ(Belt().size(), 2U);
}

TEST_F(Modifiers, ATileKeepsItsModifierWhenTheBeltHasNoSlot) {
  Lay(Flat("112345161789"));
  TapTiles({0, 1, 2, 3, 4, 5});
  const auto last = Tile(6);
  last->_stashed = true;  // Keeps the appliers off it.
  Attach(MECHANIC_SWITCHING_TILE, 1);
  Attach(MECHANIC_CLOSING_TILE, 2);
  Wait(0.6);
  TapTile(last);
  // The third 1 has filled the seventh slot and its match has not yet cleared. Each tap below is
  // refused, and a refused tile must not lose its modifier.
  ASSERT_EQ(TheBelt().GetFreeSlotsCount(), 0);
  for (const auto& tile : TilesWhere(true)) TapTile(tile);
  EXPECT_EQ(TilesWhere(true).size(), 4U);
}

}  // namespace
}  // namespace game
