/*
 * Checks the pattern data that ships with the game, not the code that plays it. The fixture boots
 * the game for its settings, loads the package and the tutorial, and indexes the package by uid.
 * From there the tests go from single patterns (header, pile, symmetry) to the campaign table that
 * uses them, and finally play every pattern used after the tutorial with a greedy player to see
 * whether it is as hard as its slot asks.
 */
#include <regex>

#include "board/items/deal.hpp"
#include "board/play_area.hpp"
#include "core/config/puzzle_settings.hpp"
#include "core/config/remote_json.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "patterns/greedy_player.hpp"

namespace game {
namespace {

using patterns::Layout;
using patterns::Spot;

// Each tile of a side stack rises a quarter unit towards the board: a twelfth would overlap its bottom row.
constexpr int kTallestStack = 11;

class ShippedPatterns : public GameTest {
 protected:
  ShippedPatterns() {
    Boot();
    package = LoadRecord<DataPackage>("PuzzleContentData/tlw_puzzles.json").entities;
    tutorial = LoadRecord<DataPackage>("PuzzleContentData/tlw_tutorial.json").entities;
    // The map points into package, which must not grow or be reordered afterwards. Patterns with
    // the same uid would share one entry, which a later size check brings to light.
    for (const Entity& entity : package) byUid[entity.puzzleData.uid] = &entity;
  }

  static const std::vector<PuzzlesByLevel>& Table() { return Game::Instance()->Settings().Puzzle().Campaign.patterns; }

  std::vector<Entity> package;
  std::vector<Entity> tutorial;
  std::map<std::string, const Entity*> byUid;
};

void ExpectSoundHeader(const Entity& entity) {
  static const std::regex kId(R"([0-9.]+_\d{4}-\d\d-\d\d_\d{3}_[A-Za-z]+_\d+)");
  const auto& [header, body] = entity;
  EXPECT_TRUE(std::regex_match(header.ID(), kId));
  EXPECT_EQ(body.id, header.ID());
  EXPECT_EQ(header.build * header.release, 1);
  // Side stacks count as tiles as well: 60 in the pile and two stacks of 6 make 72, and knots is
  // that total divided by kMatchSize.
  EXPECT_EQ(body.tilesCount, std::ssize(body.tiles) + body.stackCount * body.stackSize);
  EXPECT_EQ(body.knots * kMatchSize, body.tilesCount);
  EXPECT_EQ(header.knots, body.knots);
  // The pile must divide into groups by itself, and so the stacks together do too.
  EXPECT_EQ(body.tiles.size() % kMatchSize, 0);
}

void ExpectSoundPile(const Data_Puzzle_Content& body) {
  for (const Data_Tile& tile : body.tiles) {
    const auto touching = [&](int layer) {
      return std::ranges::count_if(body.tiles, [&](const Data_Tile& other) {
        return other.y == layer && Spot{tile.x, tile.z}.Overlaps({other.x, other.z});
      });
    };
    EXPECT_TRUE(Box2({0, 0}, {14, 14}).Contains(Vec2(tile.x, tile.z))) << "tile " << tile.index;
    // A tile overlaps itself, so the right count is 1 and not 0. With 2, another tile of the same
    // layer lies in its place.
    EXPECT_EQ(touching(tile.y), 1) << "tile " << tile.index << " overlaps another";
    // Above the ground layer, at least one tile directly below has to touch this one.
    EXPECT_TRUE(tile.y == 0 || touching(tile.y - 1) > 0) << "tile " << tile.index << " floats";
  }

  const Box2 centres = patterns::FromBody(body).Centres();
  EXPECT_TRUE(FitsPlayArea(centres, body.stackCount));
  // The checks below ask for the top tile at stackSize - 1, which means nothing without stacks.
  if (body.stackCount == 0) return;
  EXPECT_LE(body.stackSize, kTallestStack);
  const Vec2 top = StackTilePosition(centres, body.stackCount, 0, body.stackSize - 1);
  // The highest tile of a stack must stay a full tile below the lowest row of the pile, or the two
  // would overlap.
  EXPECT_GE(centres.min.y - top.y, kTileSize);
  // The stacks also shift sideways as they rise, so the top of one is measured against the foot of
  // the next.
  EXPECT_GE(StackTilePosition(centres, body.stackCount, 1, 0).x - top.x, kTileSize);
}

bool IsSymmetrical(const Layout& layout) {
  // The sum of both edges mirrors without halves: with centres from 2 to 12 it is 14, so a tile at
  // 3 needs a partner at 11. The y of the vector stands for z.
  const glm::ivec2 sum(layout.Centres().min + layout.Centres().max);
  const auto keeps = [&](bool flipX, bool flipZ) {
    return std::ranges::all_of(layout.layers, [&](const patterns::Layer& layer) {
      return std::ranges::all_of(layer, [&](Spot spot) {
        return std::ranges::count(layer, Spot{flipX ? sum.x - spot.x : spot.x, flipZ ? sum.y - spot.z : spot.z}) == 1;
      });
    });
  };
  // One kind of symmetry has to hold for all layers: left to right, front to back, or a half turn.
  // Layers that each have a different one do not pass.
  return keeps(true, false) || keeps(false, true) || keeps(true, true);
}

TEST_F(ShippedPatterns, AreValidSymmetricalAndAllDifferent) {
  // Compares shapes alone, so two patterns that differ just in name or uid count as one and make
  // the set too small.
  std::set<Layout> layouts;
  for (const Entity& entity : package) {
    SCOPED_TRACE(entity.puzzleData.name);
    ExpectSoundHeader(entity);
    ExpectSoundPile(entity.puzzleDataContent);
    const Layout layout = patterns::FromBody(entity.puzzleDataContent);
    EXPECT_GE(layout.FreeTiles(), 5);
    EXPECT_TRUE(IsSymmetrical(layout));
    layouts.insert(layout);
  }
  EXPECT_GE(package.size(), 600);
  EXPECT_EQ(layouts.size(), package.size());
  EXPECT_EQ(byUid.size(), package.size());
  EXPECT_TRUE(std::ranges::any_of(layouts, [](const Layout& layout) { return layout.stackCount > 0; }));
  EXPECT_TRUE(std::ranges::any_of(
      package, [](const Entity& entity) { return entity.puzzleData.difficulty == PuzzleDifficulty::MASTER; }));
}

// Two tiles of each of three kinds still leave a slot free.
TEST_F(ShippedPatterns, OfTheTutorialCannotBeLost) {
  ASSERT_EQ(tutorial.size(), 6);
  for (int slot = 0; const Entity& entity : tutorial) {
    SCOPED_TRACE(entity.puzzleData.name);
    const int level = slot / 3;
    // Six entries are two levels of three stages in table order: slot 4 is level 1, stage 1. The
    // level has to be worked out before slot is raised here.
    const int stage = slot++ % 3;
    EXPECT_EQ(entity.puzzleData.uid, Table()[level].uid[stage]);
    ExpectSoundHeader(entity);
    ExpectSoundPile(entity.puzzleDataContent);

    std::map<std::string, int> counts;
    for (const Data_Tile& tile : entity.puzzleDataContent.tiles) ++counts[tile.tag];
    // An empty tag would count as a kind of its own and spoil the number of kinds below.
    EXPECT_FALSE(counts.contains(""));
    EXPECT_EQ(std::ssize(counts), TutorialPuzzles::GetTutorialItemCount(level, stage));
    for (const auto& [tag, count] : counts) EXPECT_EQ(count % kMatchSize, 0) << tag;
  }
}

TEST_F(ShippedPatterns, FillTheCampaignWithoutEarlyRepeats) {
  ASSERT_EQ(Table().size(), 430);
  std::map<std::string, int> lastLevel;
  for (int level = TutorialPuzzles::totalPremadePuzzleLvl; level < std::ssize(Table()); ++level) {
    ASSERT_EQ(Table()[level].uid.size(), 3);
    for (int stage = 0; const std::string& uid : Table()[level].uid) {
      // Must come before the lookup, since [] on a missing uid would add a null pointer and then
      // follow it.
      ASSERT_TRUE(byUid.contains(uid)) << uid;
      EXPECT_EQ(byUid[uid]->puzzleData.difficulty, ScenarioRunner::StageDifficulty(level, stage++))
          << "level " << level;
      // A pattern used at level 10 may return at 51 but not at 50. As the level is noted after the
      // check, a repeat within one level fails too, with a distance of 0.
      if (lastLevel.contains(uid)) EXPECT_GT(level - lastLevel[uid], 40) << uid;
      lastLevel[uid] = level;
    }
  }
  for (const std::string& uid : ReadRemoteJson<SpecialPatternsPool>("puzzle_starting_uids").puzzleUids) {
    ASSERT_TRUE(byUid.contains(uid)) << uid;
    EXPECT_EQ(byUid[uid]->puzzleData.group, PuzzleGroup::STARTING);
    // Starting patterns have to be used up before level 270. One that the campaign does not use
    // reads as 0 and passes.
    EXPECT_LT(lastLevel[uid], 270);
  }
}

TEST_F(ShippedPatterns, AreGradedForTheirSlots) {
  struct Slot {
    int fewestTiles, mostTiles, itemKinds, topLayers;
    // The two means bound the average of a whole slot, while floor is the lowest rate allowed for
    // a single pattern.
    double leastMean, mostMean, floor;
    std::map<std::string, int> uses;
  };
  // The first three rows are for the stages in order, and the fourth is for hard stages.
  std::array<Slot, 4> slots{{{24, 60, 7, 2, 95, 100, 70},
                             {42, 96, 9, 2, 85, 100, 50},
                             {66, 141, 10, 2, 60, 90, 25},
                             {90, 180, 12, 3, 25, 65, 5}}};
  for (int level = TutorialPuzzles::totalPremadePuzzleLvl; level < std::ssize(Table()); ++level) {
    for (int stage = 0; stage < 3; ++stage) {
      ++slots[ScenarioRunner::IsHardPuzzle(level, stage, true) ? 3 : stage].uses[Table()[level].uid[stage]];
    }
  }

  // A fixed seed makes the rates the same in each run. All patterns draw from it in turn, so
  // adding one can move the rates of those after it.
  patterns::Dice dice(99);
  for (const Slot& slot : slots) {
    double wins = 0;
    int stages = 0;
    for (const auto& [uid, uses] : slot.uses) {
      const Layout layout = patterns::FromBody(byUid.at(uid)->puzzleDataContent);
      const double rate = patterns::WinRate(layout, {slot.itemKinds, slot.topLayers}, 60, dice);
      EXPECT_GE(layout.Tiles(), slot.fewestTiles) << uid;
      EXPECT_LE(layout.Tiles(), slot.mostTiles) << uid;
      EXPECT_GE(rate, slot.floor) << uid;
      // Weighted by use, because players meet a pattern as often as the table lists it: 90 used
      // three times and 70 used once average 85.
      wins += rate * uses;
      stages += uses;
    }
    // A slot without stages would give 0.0 / 0, which is not a number and fails both comparisons.
    EXPECT_GE(wins / stages, slot.leastMean);
    EXPECT_LE(wins / stages, slot.mostMean);
  }
}

}  // namespace
}  // namespace game
