/*
 * Decides which item tags a level can deal and finds the picture for a tag. InitCurrentLevelData
 * loads the content package first, because the default pool falls back on its defaults and the
 * location step searches its entries. Both rotations compare the player's level with the one saved
 * at their last step. GetTotalPuzzleItemTagList then draws on the two prepared lists, so
 * initialisation has to come before it, and the scene loader's instance has to exist before that.
 */
#include "board/items/puzzle_tile_sprite_manager.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

#include "board/puzzle.hpp"
#include "core/config/remote_json.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "engine/scene/random.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/master/master_mode.hpp"
#include "level/start/loader_puzzle_scene.hpp"

namespace game {
namespace {

constexpr int kDefaultPoolSize = 15;
// Caps the walk through the remote sequence: names after the ninth are not reached.
constexpr int kLocationCount = 9;
// From this campaign level on, stages use more of their location's items.
constexpr int kLastGentleLevel = 100;

const IRemoteSettings& Remote() { return Game::Instance()->Settings().Remote(); }
const IUserProfile& Profile() { return Game::Instance()->Data().Profile(); }

// Empty parts are dropped, so "3,,7," gives 3 and 7, and an empty text gives an empty list. Spaces
// are kept as part of a tag.
TagList SplitAtCommas(const std::string& text) {
  TagList parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Tags "0" to "14" and no location data.
PuzzleContentDataPackage BuiltInPackage() {
  PuzzleContentDataPackage package;
  for (int tag = 0; tag < kDefaultPoolSize; ++tag) package.defaults.push_back(std::to_string(tag));
  return package;
}

// With a period of 5 and the last step at level 12, level 17 is the first that is due.
bool IsDue(int level, std::int64_t lastLevel, int period) { return level >= lastLevel + period; }

// Master mode moves on through the locations' items every few levels, whatever location the scene shows.
std::string MasterModeLocation() {
  const TagList sequence = SplitAtCommas(Remote().Location_sequence());
  if (sequence.empty()) return {};
  // The sequence is not empty here, so this is at least 0 and the clamp below has a valid range.
  const int lastIndex = std::min(static_cast<int>(sequence.size()), kLocationCount) - 1;
  const int period = Remote().Item_location_shift_every_masterMode_lvl_count();
  const int level = Profile().MasterLevel();

  // The sequence may be shorter than when the index was saved, so the index is brought back into
  // range.
  int index = std::clamp(V::GetInt(A::MASTER_MODE_LOCATION_SHIFT_LAST_LOCATION_INDEX), 0, lastIndex);
  // Without a saved level the default turns the test into level >= 0, so the first call already
  // takes a step.
  if (IsDue(level, V::GetInt(A::MASTER_MODE_LOCATION_SHIFT_LAST_LVL, -period), period)) {
    index = index == lastIndex ? 0 : index + 1;
    V::Save(A::MASTER_MODE_LOCATION_SHIFT_LAST_LOCATION_INDEX, index);
    // The next step counts from this level. With a period of 5 and the last step at 12, arriving
    // at 23 moves one place, and the next step is due at 28.
    V::Save(A::MASTER_MODE_LOCATION_SHIFT_LAST_LVL, level);
  }
  return sequence[index];
}

}  // namespace

std::string Puzzle::CreateDefaultContentData() { return ToJson(BuiltInPackage()); }

// The first match wins, so a location's item hides a default or special one with the same tag.
Picture FindItemSprite(const std::vector<Item>& locationItems, std::string_view tag) {
  const Loader_PuzzleScene& loader = *Loader_PuzzleScene::instance;
  for (const auto* items : {&locationItems, &loader.defaultItems, &loader.specialItems}) {
    const auto item = std::ranges::find(*items, tag, &Item::tag);
    if (item != items->end()) return item->sprite;
  }
  return {};
}

void PuzzleTileSpriteManager::OnCreate() { Instance = this; }

void PuzzleTileSpriteManager::InitCurrentLevelData() {
  // A second run would append the location's tags to the list again.
  if (std::exchange(initialized, true)) return;
  LoadPackage();
  PrepareDefaultPool();
  PrepareLocation();
}

void PuzzleTileSpriteManager::LoadPackage() {
  PuzzleContentDataPackage& package = puzzleContentDataPackage;
  if (!Remote().RemotePuzzleContentDataSimulation().empty()) {
    package = ReadRemoteJson<PuzzleContentDataPackage>("remotePuzzleContentDataSimulation");
  }
  // A package that brings only location data keeps it and borrows the built-in defaults.
  if (package.defaults.empty()) package.defaults = BuiltInPackage().defaults;
}

void PuzzleTileSpriteManager::PrepareDefaultPool() {
  defaultItemPool = SplitAtCommas(V::GetString(A::DEFAULT_ITEM_POOL));
  // A damaged list would deal blank tiles for ever.
  const bool wasStored =
      !defaultItemPool.empty() && std::ranges::all_of(defaultItemPool, [this](const std::string& tag) {
        // The empty location list is deliberate: a tag known only to some location does not count
        // as a default item. One unknown tag discards the whole saved list.
        return FindItemSprite({}, tag) || std::ranges::count(puzzleContentDataPackage.defaults, tag) > 0;
      });
  if (!wasStored) defaultItemPool = puzzleContentDataPackage.defaults;
  // Tutorial puzzles use the pool as it stands, and neither rotate nor save it.
  if (TutorialPuzzles::IsPremadeTutorialPuzzle()) return;

  const int level = Profile().CurrentLevel();
  if (wasStored) {
    const int period = Remote().Item_default_shift_every_lvl_count();
    // A period of zero or less turns the rotation off. A pool that was not stored skips this test
    // and is saved at once, which makes the current level the start of its first period.
    if (period <= 0 || !IsDue(level, V::GetInt(A::DEFAULT_ITEM_POOL_SHIFT_LAST_LVL), period)) return;
    // 0,1,2 becomes 1,2,0. Levels deal from the front, so one item leaves and the next in line
    // enters. The list is not empty here, so begin() + 1 is valid.
    std::ranges::rotate(defaultItemPool, defaultItemPool.begin() + 1);
  }
  V::Save(A::DEFAULT_ITEM_POOL, fmt::format("{}", fmt::join(defaultItemPool, ",")));
  V::Save(A::DEFAULT_ITEM_POOL_SHIFT_LAST_LVL, level);
}

void PuzzleTileSpriteManager::PrepareLocation() {
  const Loader_PuzzleScene& loader = *Loader_PuzzleScene::instance;
  const auto& entries = puzzleContentDataPackage.locationData;
  const std::string wanted = MasterMode::IsMasterMode() ? MasterModeLocation() : loader.locationName();
  auto entry = std::ranges::find(entries, wanted, &PuzzleContentLocationData::name);
  // Master mode may want a location that the package lacks; the scene's own then takes its place.
  if (entry == entries.end()) {
    entry = std::ranges::find(entries, loader.locationName(), &PuzzleContentLocationData::name);
  }
  // The location's lists stay empty, and the level is filled from the default pool.
  if (entry == entries.end()) return;
  currentlocationContentData = *entry;

  const auto set = std::ranges::find(loader.itemsSets, entry->name, &LocationItems::locationName);
  if (entry->name.empty()) {
    currentLocationItems = loader.items().items;
  } else if (set != loader.itemsSets.end()) {
    currentLocationItems = set->items;
  }
  for (const Item& item : currentLocationItems) {
    // The order is that of the loaded items, not of the ids, and an id without a loaded item is
    // left out.
    if (std::ranges::count(entry->ids, item.tag) > 0) currentLocationPuzzleTileSpriteTags.push_back(item.tag);
  }
}

int PuzzleTileSpriteManager::GetLocationItemsInStageCount(int difficulty) {
  // Level 100 itself still counts as gentle.
  const bool gentle = Profile().CampaignLevel() <= kLastGentleLevel;
  switch (static_cast<PuzzleDifficulty>(difficulty)) {
    case PuzzleDifficulty::EASY:
      return gentle ? 2 : rng::Range(2, 4);
    case PuzzleDifficulty::MEDIUM:
      return gentle ? rng::Range(2, 4) : rng::Range(3, 6);
    case PuzzleDifficulty::HARD:
    case PuzzleDifficulty::MASTER:
      return rng::Range(3, 6);
    default:
      return rng::Range(1, 3);
  }
}

// Special items come on top of totalItemsInStage. For 3 local items out of 12, the result has 3
// local tags and 9 from the pool.
TagList PuzzleTileSpriteManager::GetTotalPuzzleItemTagList(const TagList& specialItems, int locationItemsInStage,
                                                           int totalItemsInStage) const {
  const TagList& local = currentLocationPuzzleTileSpriteTags;
  int localCount = std::min(locationItemsInStage, totalItemsInStage);
  // It is all or nothing: if 3 local items are asked for and only 2 exist, none is used and the
  // pool supplies the full number.
  if (TutorialPuzzles::IsPremadeTutorialPuzzle() || localCount > std::ssize(local)) localCount = 0;
  // A short pool gives a shorter list: 20 items wanted from a pool of 15, with no local ones,
  // yield 15.
  const int poolCount = std::min(totalItemsInStage - localCount, static_cast<int>(defaultItemPool.size()));
  const TagList fromPool =
      TutorialPuzzles::GetTutorialPremadeSpriteTags({defaultItemPool.begin(), defaultItemPool.begin() + poolCount});

  TagList tags = specialItems;
  tags.insert(tags.end(), local.begin(), local.begin() + localCount);
  tags.insert(tags.end(), fromPool.begin(), fromPool.end());
  return tags;
}

TagList PuzzleTileSpriteManager::PreparePuzzleTileTagSequence(TagList& tags) {
  return TripleSequence(tags, [](int count) { return rng::Range(0, count); });
}

}  // namespace game
