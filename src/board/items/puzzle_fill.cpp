// The part of `Puzzle` that gives a stage's tiles their items.
#include <cmath>
#include <numeric>

#include "board/items/puzzle_tile_sprite_manager.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/config/puzzle_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "engine/scene/random.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/difficulty/stage_difficulty_core.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "tools/debug/debug_puzzle_name.hpp"
#include "tools/debug/puzzle_test_mode.hpp"

namespace game {
namespace {

int CurrentLevel() { return Game::Instance()->Data().Profile().CurrentLevel(); }

int CurrentDifficulty() {
  const auto runner = ScenarioRunner::Instance;
  // Without a running scenario or its parameters the stage counts as easy.
  return static_cast<int>(runner && runner->parameters ? runner->parameters->_difficulty : PuzzleDifficulty::EASY);
}

// Uses up the pending counters: 2 gems and 1 coin give the tags Z, Z, Y and leave both at zero. A
// later call returns nothing until the counters are raised again, so call it once per fill.
TagList TakePendingSpecialTags() {
  TagList tags;
  for (; Puzzle::_gemsToSpawn > 0; --*Puzzle::_gemsToSpawn) tags.emplace_back(kGemTag);
  for (; Puzzle::_coinsToSpawn > 0; --*Puzzle::_coinsToSpawn) tags.emplace_back(kCoinTag);
  return tags;
}

// The top layers are dealt first, in whole triples, so that a stage opens with matches in reach.
std::vector<int> TopFirstOrder(const Refs<PuzzleTile>& tiles) {
  const int stage = ScenarioRunner::Instance ? ScenarioRunner::Instance->PlayableStage() : 0;
  const MatchingTilesAtPuzzleTop& top = Game::Instance()->Settings().Puzzle().MatchingTilesAtPuzzleTop;
  // Hard stages have their own number of top layers. Without a scenario runner the stage is taken
  // as 0.
  const int topLayers = ScenarioRunner::IsHardPuzzle(CurrentLevel(), stage, true) ? top.hardLevelLayers : top.layers;

  std::vector<int> layers;
  // A tile's height is its layer. Rounding matters because a height of 2.9999 has to count as
  // layer 3, where a plain cast would give 2.
  for (const auto& tile : tiles) layers.push_back(static_cast<int>(std::lround(tile->node().localPosition().y)));
  return DealOrder(layers, topLayers, [](int count) { return rng::Range(0, count); });
}

// Tiles in list order, so the equal tags of a triple go to neighbours in the list.
std::vector<int> BoardOrder(const Refs<PuzzleTile>& tiles) {
  std::vector<int> order(tiles.size());
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// False when the pattern turns out not to have been made by hand.
bool FillPremade(const std::vector<Item>& locationItems, const Refs<PuzzleTile>& tiles, const TagList& tags) {
  // Lives for one fill only, so the same pattern tag may stand for another item next time.
  std::vector<PremadeTile> mapping;
  for (const auto& tile : tiles) {
    if (Puzzle::AssignPremadePuzzleTileSprite(locationItems, *tile, tags, mapping)) continue;
    Logger::Warning("Puzzle premade pattern tile sprite gen fail, fallback to random tile sprite gen");
    // Tiles before this one already have items. That does no harm, because the caller then deals
    // to every tile and overwrites them.
    return false;
  }
  return true;
}

void RefreshPatternName() {
  const auto label = Debug_PuzzleName::Instance;
  if (!label) return;
  if (PuzzleTestMode::isActive) {
    label->RefreshPuzzleName();
  } else {
    label->SetPuzzleName();
  }
}

}  // namespace

int Puzzle::GetTotalItemsInStage(int stage, int difficulty) {
  // The special value stands for the running stage's difficulty and has to be replaced before the
  // cast to the enum.
  if (difficulty == kCurrentDifficulty) difficulty = CurrentDifficulty();
  return StageDifficultyCore::Instance()
      .getStageInfo(CurrentLevel(), stage, static_cast<PuzzleDifficulty>(difficulty))
      .difficulty;
}

// Collects the tags for the stage, then assigns them in one of two ways: by pattern tag on a
// hand-made pattern, or by dealing the tripled sequence. Coins and gems wait in counters that this
// empties, so a second fill does not bring them back by itself.
void Puzzle::FillPuzzleContent(PuzzleTileSpriteManager& tileManager, const Refs<PuzzleTile>& tiles,
                               int totalItemsInStage) {
  const TagList special = TakePendingSpecialTags();
  const int itemCount = TutorialPuzzles::CheckTutorialTotalItemCount(totalItemsInStage);
  // Holds the count asked for, after any tutorial override; totalItemCount below holds what the
  // board has room for.
  StartPuzzle::systemTotalItemCount = itemCount;

  const int locationItems = PuzzleTileSpriteManager::GetLocationItemsInStageCount(CurrentDifficulty());
  // A count of 0 still asks for one item. PremadeItemTag takes a remainder by the number of tags,
  // so the list must not be empty.
  TagList tags = tileManager.GetTotalPuzzleItemTagList(special, locationItems, std::max(itemCount, 1));
  TagList sequence = PuzzleTileSpriteManager::PreparePuzzleTileTagSequence(tags);
  const std::vector<Item>& items = tileManager.currentLocationItems;
  const bool premade = TutorialPuzzles::IsPremadeTutorialPuzzle();
  // FillPremade runs only for a hand-made pattern, and its failure leads into the ordinary deal.
  // That fallback deals in list order rather than from the top layers down.
  if (!premade || !FillPremade(items, tiles, tags)) {
    const TagList dealt = DealSequence(std::move(sequence), premade ? BoardOrder(tiles) : TopFirstOrder(tiles));
    // Both orders name every tile once, so the dealt list is as long as the tile list and shares
    // its indexes.
    for (int i = 0; i < std::ssize(tiles); ++i) AssignSpriteToTile(items, *tiles[i], dealt[i]);
  }

  // Whole triples that fit, capped by the tags at hand: 90 tiles and 40 tags give 30, while 90
  // tiles and 12 tags give 12.
  StartPuzzle::totalItemCount = static_cast<int>(std::min(tiles.size() / kMatchSize, tags.size()));
  RefreshPatternName();
}

void Puzzle::ReFill_Puzzle_Content(int totalItemCount) {
  // Without a positive count or a sprite manager the tiles keep the items they have.
  if (totalItemCount <= 0 || !PuzzleTileSpriteManager::Instance) return;
  // Filling dereferences every entry, so references to tiles that are gone must be removed first.
  // This shortens the puzzle's own list.
  std::erase(*_puzzleTiles, nullptr);
  FillPuzzleContent(*PuzzleTileSpriteManager::Instance, _puzzleTiles, totalItemCount);
}

void Puzzle::AssignSpriteToTile(const std::vector<Item>& locationItems, PuzzleTile& tile, const std::string& tag) {
  const Picture sprite = FindItemSprite(locationItems, tag);
  // A missing picture is only logged. The tile still gets its tag, so it can be matched although
  // it has no picture to show.
  if (!sprite) Logger::Log("Puzzle: item with tag '" + tag + "' was not found");
  tile.SetItem(tag, sprite);
}

bool Puzzle::AssignPremadePuzzleTileSprite(const std::vector<Item>& locationItems, PuzzleTile& tile,
                                           const std::vector<std::string>& mergedContent,
                                           std::vector<PremadeTile>& premadeTiles) {
  const std::string& premadeTag = tile._progress.data.tag;
  // A stacked tile needs no pattern tag and is passed over without an item being assigned here.
  // Any other tile without one shows that the pattern was not made by hand, and the false result
  // makes FillPremade give up.
  if (premadeTag.empty()) return tile.Stacked();
  AssignSpriteToTile(locationItems, tile, PremadeItemTag(premadeTag, mergedContent, premadeTiles));
  return true;
}

}  // namespace game
