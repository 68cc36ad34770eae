/*
 * Builds a stage's board out of sight, counts which tiles are uncovered, drops the tiles in and
 * only then opens the board to touch. Activation runs BuildStage, which ends by starting
 * CountCharges; the caster's callback starts DropIn, and that ends in LightUp. The steps must keep
 * this order, since the count reads the tiles' resting places and LightUp relies on the marks it
 * leaves. The boosters' in-action flag is held from the build until input opens. Progress is told
 * by GetState, which compares the tiles left in the container with the number built.
 */
#include "board/puzzle.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/camera_puzzle.hpp"
#include "board/items/puzzle_tile_sprite_manager.hpp"
#include "board/mods/tiles_modification_model.hpp"
#include "board/play_area.hpp"
#include "board/tiles/cast_charges.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "engine/motion/trail_renderer.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/random.hpp"
#include "level/master/master_mode.hpp"
#include "level/mechanics/puzzle_mechanics_core.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/boosters/booster_shuffle.hpp"
#include "perks/boosters/booster_undo.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/frame/transition.hpp"

namespace game {
namespace {

constexpr float kStackItemsHiddenFor = 1.2f;
constexpr float kCountDelay = 0.05f;
constexpr float kIntermissionPoll = 0.1f;
constexpr float kBeltDelay = 0.66f;
constexpr float kLightUpDelay = 0.25f;
constexpr float kInputDelay = 0.2f;

int ComingStage() { return ScenarioRunner::Instance ? ScenarioRunner::Instance->PlayableStage() : 0; }

// The box runs through the tiles' centres, not their edges: centres at x 0, 2 and 6 give a width
// of 6. The pattern's z becomes the box's y.
Box2 CentresOf(const std::vector<Data_Tile>& tiles) {
  if (tiles.empty()) return {};
  const auto [left, right] = std::ranges::minmax(tiles, {}, &Data_Tile::x);
  const auto [bottom, top] = std::ranges::minmax(tiles, {}, &Data_Tile::z);
  return {Vec2(left.x, bottom.z), Vec2(right.x, top.z)};
}

// Returns the tile's delay: the rows fall from the bottom up, the upper ones a little ragged.
float StartDrop(PuzzleTile& tile) {
  constexpr Vec3 kDropFrom{0, 0, 35};
  constexpr float kDropScale = 2;
  constexpr float kDropTime = 0.5f;
  constexpr float kRowsPerSecond = 15;
  constexpr float kRaggedFromRow = 5;
  constexpr float kFadeTime = 0.1f;

  Node& node = tile.node();
  const Vec3 home = node.localPosition();
  // Row 3 waits 3 / 15 = 0.2 s, and rows below zero start at once. Row 9 waits 0.6 s times 0.8 to
  // 1.2, so between 0.48 and 0.72 s.
  float delay = std::max(home.z / kRowsPerSecond, 0.0f);
  if (home.z > kRaggedFromRow) delay *= rng::Range(0.8f, 1.2f);

  tween::Kill(node);
  node.SetLocalPosition(home + kDropFrom);
  node.SetLocalScale(kDropScale);
  tile._trail->time = 0;
  tween::MoveLocal(node, home, kDropTime).Ease(ease::InOutSine).Delay(delay).OnComplete(tile, [] {
    The::Sounds().tilesAppear.Play();
  });
  tween::Scale(node, 1, kDropTime).Ease(ease::InOutSine).Delay(delay);
  // The fade has no delay, so a tile is already visible at its raised spot while it waits to fall.
  tile.Fade(1, kFadeTime);
  return delay;
}

void Enable(PuzzleTile& tile) {
  tile.SetState(PuzzleTileState::enabled);
  Sequence(tile.node())
      .Append(tween::Scale(tile.node(), 1.05f, 0.15f).Ease(ease::InSine))
      .Append(tween::Scale(tile.node(), 1, 0.25f).Ease(ease::OutSine));
}

}  // namespace

Puzzle::Puzzle(Parts wiring)
    : _puzzle(wiring.container), _caster(wiring.caster), _tileTemplate(std::move(wiring.tile)) {}

Puzzle::~Puzzle() = default;

void Puzzle::OnCreate() {
  isPuzzleSpawn = false;
  _boosterShuffle = std::make_unique<game::Booster_Shuffle>(*this);
  if (TilesBelt::instance) TilesBelt::instance->_boosterUndo->ActionsLogger().AddLogEraser(*_boosterShuffle);
}

void Puzzle::OnEnable() {
  // The flag is set before the build, so switching the board off and on again does not build it
  // twice. An empty `parts` makes at() throw.
  if (!std::exchange(_built, true)) BuildStage(parts.at(0).puzzleDataContent);
}

void Puzzle::OnDestroy() {
  HoldAction(false);
  // The placement node is the board's parent, so it has to be destroyed separately.
  if (placement) placement->Destroy();
}

// A board that replaces one still dropping in takes the flag over, so that it is set and cleared exactly once.
void Puzzle::HoldAction(bool hold) {
  if (hold) {
    // With board A holding, a new board B only replaces the holder. A's later release then does
    // nothing, and the flag stays up until B lets go.
    if (!std::exchange(_actionHolder, this)) BoostersController::SetInAction(true);
  } else if (_actionHolder.handle() == handle()) {
    _actionHolder = nullptr;
    BoostersController::SetInAction(false);
  }
}

void Puzzle::BuildStage(const Data_Puzzle_Content& content) {
  GameAnalytics::TrackStageStarted(ComingStage() + 1);
  PuzzleTileSpriteManager& tileManager = *PuzzleTileSpriteManager::Instance;
  tileManager.InitCurrentLevelData();
  HoldAction(true);
  // State changes take their alpha from this value, so disabling the tiles below cannot make them
  // visible. DropIn puts it back to 1.
  PuzzleTile::SetGlobalFade(0);

  for (const Data_Tile& record : content.tiles) AddTile(record, Vec3(record.x, record.y, record.z));
  const Box2 centres = CentresOf(content.tiles);
  AddSideStacks(content, centres);
  _puzzleTiles = _puzzleTileObjects;
  // Counted after the side stacks are added, because their tiles also sit in the container whose
  // children GetState counts.
  tilesCount = static_cast<int>(_puzzleTileObjects.size());

  const auto runner = ScenarioRunner::Instance;
  FillPuzzleContent(tileManager, _puzzleTileObjects,
                    runner && runner->parameters ? runner->parameters->_items : PuzzleParameters::kDefaultItems);
  ApplyPuzzleMechanics();
  // A tile's state starts as `enabled`, so this is a real change and reaches the view.
  for (const auto& tile : _puzzleTileObjects) tile->SetState(PuzzleTileState::disabled);
  Place(centres);

  TileTouch::Activate(false);
  if (const auto belt = TilesBelt::instance) {
    belt->SetVerticalPosition(*CameraPuzzle::instance->camera());
    belt->OnPuzzleStart();
  }
  StartRoutine(CountCharges());
}

PuzzleTile& Puzzle::AddTile(const Data_Tile& record, Vec3 position) {
  const auto tile = Instantiate(_tileTemplate, *_puzzle).Get<PuzzleTile>();
  tile->_progress.data = record;
  tile->node().SetLocalPosition(position + kUp * DepthOffset);
  tile->Fade(0, 0);
  _puzzleTileObjects.push_back(tile);
  return *tile;
}

void Puzzle::AddSideStacks(const Data_Puzzle_Content& content, const Box2& centres) {
  const int topLayer = content.tiles.empty() ? 0 : std::ranges::max(content.tiles, {}, &Data_Tile::y).y;
  for (int stack = 0; stack < content.stackCount; ++stack) {
    for (int level = 0; level < content.stackSize; ++level) {
      Data_Tile record{.y = level};
      // The stacks lie one after another in a flat list: with a stack size of 5, level 1 of stack
      // 2 is entry 11. A level beyond the end of the list keeps an empty tag.
      const int entry = stack * content.stackSize + level;
      if (entry < std::ssize(content.stackTiles)) record.tag = content.stackTiles[entry].tag;

      const Vec2 spot = StackTilePosition(centres, content.stackCount, stack, level);
      PuzzleTile& tile = AddTile(record, Vec3(spot.x, StackTileLayer(topLayer, content.stackSize, level), spot.y));
      tile.SetAsStacked();
      // The last level is the top one. The pictures of the levels under it stay hidden for a
      // while, so they don't show through as the stack arrives.
      if (level == content.stackSize - 1) {
        _stackTops.emplace_back(tile);
      } else {
        tile._content->SetEnabled(false);
        tile.After(kStackItemsHiddenFor, [item = tile._content] { item->SetEnabled(true); });
      }
    }
  }
}

void Puzzle::ApplyPuzzleMechanics() {
  const auto game = Game::Instance();
  const auto& schedule = MasterMode::IsMasterMode() ? game->PuzzleMechanicsMasterMode() : game->PuzzleMechanicsCore();
  game->TilesModificationModel().BeginBoard(*this);
  game->TilesModificationModel().ApplyMods(
      *this, schedule.GetPuzzleMechanics(game->Data().Profile().CurrentLevel(), ComingStage()));
}

void Puzzle::Place(const Box2& centres) {
  placement = Node::Create("puzzle_placement");
  node().SetParent(*placement, KeepWorld::No);
  // Moves the pattern's centre onto the placement's origin, so that scaling keeps the board
  // centred. Centres spanning 0 to 6 in x and 0 to 8 in z shift the board by (-3, 0, -4).
  node().SetLocalPosition({-centres.centre().x, 0, -centres.centre().y});
  const float scale = BoardScale(centres);
  // Height is not scaled, which keeps the layers within the heights the caster's rays are set up
  // for.
  placement->SetLocalScale({scale, 1, scale});
  _caster->Cover(centres);
}

Routine Puzzle::CountCharges() {
  co_await Seconds(kCountDelay);
  // The drop waits for the callback because StartDrop moves each tile 35 units away, where the
  // rays would miss its cells.
  _caster->CastRays([this] { StartRoutine(DropIn()); });
}

Routine Puzzle::DropIn() {
  co_await EndOfFrame();
  PuzzleTile::SetGlobalFade(1);
  while (TutorialMaster::Instance && TutorialMaster::isIntermissionActive) co_await Seconds(kIntermissionPoll);
  co_await Until([] { return !Transition::Instance || Transition::Instance->transitionFinished; });

  float lastDelay = 0;
  for (const auto& tile : GetExistingPuzzleTiles()) lastDelay = std::max(lastDelay, StartDrop(*tile));
  // A fall takes 0.5 s, so the belt shows about 0.16 s after the last tile lands.
  co_await Seconds(lastDelay + kBeltDelay);
  TilesBelt::ShowBelt();
  co_await Seconds(kLightUpDelay);
  LightUp();
}

void Puzzle::LightUp() {
  constexpr float kJumpScale = 1.1f;

  // Set before the event is raised, so its listeners already read true.
  isPuzzleSpawn = true;
  onPuzzleVisualSpawnEnd();
  for (const auto& tile : GetExistingPuzzleTiles()) {
    if (!tile->_markedForEnable) continue;
    // The jump to 1.1 is undone by Enable, whose tweens end at scale 1.
    tile->node().SetLocalScale(tile->node().localScale() * kJumpScale);
    Enable(*tile);
  }
  for (const auto& top : _stackTops) {
    if (!top) continue;
    // The caster skips stacked tiles, so the top of each stack gets its full charges here. The
    // levels below it stay covered.
    top->charges = PuzzleTile::kChargesWhenFree;
    Enable(*top);
  }
  After(kInputDelay, [this] {
    // The flag is dropped and touch is opened in one step, so neither input nor boosters wait for
    // the other.
    HoldAction(false);
    TileTouch::Activate(true);
  });
}

ScenarioElementState Puzzle::GetState() const {
  const auto belt = TilesBelt::instance;
  // Failure is tested first, so a full belt outranks an empty board, except while a stash is in
  // progress.
  if (!_puzzle || (belt && belt->IsFull() && !belt->IsStashInProgress())) return ScenarioElementState::FAILED;
  const int left = _puzzle->childCount();
  if (left == 0 && (!belt || belt->_stash->childCount() == 0)) return ScenarioElementState::ENDED;
  // With 40 tiles built, 40 children mean BEGIN and 37 mean INPROGRESS.
  return left < tilesCount ? ScenarioElementState::INPROGRESS : ScenarioElementState::BEGIN;
}

Refs<PuzzleTile> Puzzle::GetExistingPuzzleTiles() const {
  Refs<PuzzleTile> tiles;
  for (const Node* child : _puzzle->children()) {
    if (const auto tile = child->Get<PuzzleTile>()) tiles.push_back(tile);
  }
  return tiles;
}

Refs<PuzzleTile> Puzzle::GetExistingPuzzleTilesNoStash() const {
  Refs<PuzzleTile> tiles = GetExistingPuzzleTiles();
  std::erase_if(tiles, [](const auto& tile) { return tile->_stashed; });
  return tiles;
}

void Puzzle::Booster_Shuffle() { _boosterShuffle->Execute(); }

// Once the children are gone, GetState reports ENDED, provided that the belt's stash is empty and
// the belt is not full.
void Puzzle::WinPuzzle() { _puzzle->DestroyChildren(); }

void Puzzle::Debug_ToggleTileTags() {
  const bool show = V::GetInt(A::DEBUG_SHOW_TILE_TAG) == 1;
  for (const auto& tile : *_puzzleTiles) {
    if (tile) tile->Debug_ToggleTag(show);
  }
}

std::string Puzzle::GetPatternSequenceSaveFile(PuzzleDifficulty difficulty) {
  switch (difficulty) {
    case PuzzleDifficulty::EASY:
      return A::PATTERN_SEQUENCE_EASY;
    case PuzzleDifficulty::MEDIUM:
      return A::PATTERN_SEQUENCE_MEDIUM;
    case PuzzleDifficulty::HARD:
      return A::PATTERN_SEQUENCE_HARD;
    case PuzzleDifficulty::MASTER:
      return A::PATTERN_SEQUENCE_MASTER;
    default:
      return {};
  }
}

int Puzzle::GetPuzzleSequenceIndex(PuzzleDifficulty difficulty) {
  return V::GetInt(GetPatternSequenceSaveFile(difficulty), -1);
}

void Puzzle::SavePuzzleSequenceIndex(PuzzleDifficulty difficulty, int index) {
  V::Save(GetPatternSequenceSaveFile(difficulty), index);
}

// Clears by overwriting: the given index is saved for all four difficulties, so -1 reads back like
// an index that was never saved.
void Puzzle::ClearAllSavePuzzleSequenceIndex(int index) {
  using enum PuzzleDifficulty;
  for (const PuzzleDifficulty difficulty : {EASY, MEDIUM, HARD, MASTER}) SavePuzzleSequenceIndex(difficulty, index);
}

}  // namespace game
