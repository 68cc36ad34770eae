/*
 * Runs the belt: it takes in tiles, keeps their slots in order, reports a full belt, and shows,
 * hides and clears the whole. A tile gets a slot and an index first, then is announced, so that
 * the matcher can queue a match, and then flies in; its landing triggers that match by key. Once
 * the matched slots are gone, the rest are renumbered. The slot list and the matcher's queue
 * together decide whether the belt is full, so they must be cleared together.
 */
#include "board/belt/tiles_belt.hpp"

#include <algorithm>

#include "audio/the.hpp"
#include "board/belt/belt_configurations.hpp"
#include "board/belt/belt_modifications.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/belt_tiles_matcher.hpp"
#include "board/belt/stash_stack_visual.hpp"
#include "board/board_space.hpp"
#include "board/camera_puzzle.hpp"
#include "board/hints/board_conditions.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/game.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/input.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/stage_bar/staginator.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/boosters/booster_erase.hpp"
#include "perks/boosters/booster_run.hpp"
#include "perks/boosters/booster_undo.hpp"
#include "perks/boosters/boosters_model.hpp"

namespace game {
namespace {

constexpr float kRecentAdditionTime = 0.75f;
constexpr float kFullReportDelay = 0.62f;
constexpr float kEmptyPoll = 0.1f;
constexpr float kHideDelay = 0.2f;
constexpr float kClearFadeTime = 0.1f;

void RunAndClear(std::vector<Action>& actions) {
  // The list is emptied before the actions run, so one that queues another leaves it for the next
  // time and does not disturb this loop.
  for (const Action& action : std::exchange(actions, {})) Guarded(action);
}

}  // namespace

TilesBelt::TilesBelt(Parts parts)
    : TilesBeltConfigurations(parts.configurations),
      TilesBeltModifications(parts.modifications),
      _stashPoints(parts.stashPoints),
      _stash(parts.stash),
      _feedback(parts.feedback),
      _points(parts.points),
      _slotTemplate(std::move(parts.slot)) {}

TilesBelt::~TilesBelt() = default;

void TilesBelt::OnCreate() {
  instance = this;
  Initialize();
}

void TilesBelt::OnEnable() {
  ERASE.Set(this, [this](Action callback) { Erase_Perk(std::move(callback)); });
  UNDO.Set(this, [this](Action callback) { Undo_Perk(std::move(callback)); });
  if (ScenarioRunner::Instance) ScenarioRunner::Instance->OnPuzzleSolved.Add(this, &TilesBelt::HideBelt);
}

void TilesBelt::OnDisable() {
  ERASE.Clear();
  UNDO.Clear();
  if (ScenarioRunner::Instance) ScenarioRunner::Instance->OnPuzzleSolved.Remove(this);
}

void TilesBelt::Initialize() {
  // Later calls return here, so the handlers and boosters are set up once.
  if (std::exchange(initialized, true)) return;
  AddTile.Set(this, [this](Ref<PuzzleTile> tile) { AddTileToBelt(tile); });
  TriggerTilesMatch.Set(this, [this](Ref<Node> key) { ProcessMerges(key); });
  ShowBelt.Set(this, [this] { Init(); });

  // The matcher comes first, so that every other listener sees the match that a tile has queued.
  _matcher = std::make_unique<BeltTilesMatcher>(_feedback, *this);
  _matcher->OnBeltSlotsMatched.Add(this, [this](const Refs<BeltSlot>&) { SortAfterMatch(); });
  _boosterUndo = std::make_unique<Booster_Undo>(*this, *_matcher);
  _boosterErase =
      std::make_unique<Booster_Erase>(*this, *_stashPoints, Game::Instance()->BoostersModel().GraphicsCollection());
  UndoActionsLogger& log = _boosterUndo->ActionsLogger();
  // The belt asks for the log to be cleared in Clear and PlayOnStash, the matcher after each
  // match.
  log.AddLogEraser(*_boosterErase);
  log.AddLogEraser(*this);
  log.AddLogEraser(*_matcher);
}

void TilesBelt::AddTileToBelt(Ref<PuzzleTile> tile) {
  // A tile that finds no room or is already on the belt is ignored without any signal.
  if (GetFreeSlotsCount() < 1 || Holds(tile)) return;
  const auto layout = TilesBeltConfigurations->CurrentConfiguration();
  // Taken before Mount starts rescaling the tile, so listeners get the size it had on the board.
  const Vec3 scaleOnBoard = tile->node().localScale();
  // With A, A, B at 0, 1, 2, a new A gets index 2 and B moves on to 3.
  const int index = InsertionIndex(*tile);
  for (const auto& slot : _slots) {
    if (slot->index >= index) slot->Move(layout, 1);
  }

  const auto slot = CreateNewBeltSlotForTile(*tile);
  slot->index = index;
  slot->node().SetLocalPosition(layout->Points().at(index)->localPosition());
  _slots.push_back(slot);
  tile->inBelt = true;

  // The slot is already in _slots, because the matcher counts the new tile among those alike.
  // Mount comes after the events, so a match is queued well before the landing asks for it.
  BeforeTileAddedToBelt(tile);
  TileAddedToBelt(tile, scaleOnBoard);
  tile->Unstack();
  slot->Mount(tile, layout);
  Condition_NoRecentlyAddedTilesToBelt::AVAILABLE_AFTER_TIME = clocks::Time() + kRecentAdditionTime;
}

// Right after the last tile of the same item that is staying, or else at the end.
int TilesBelt::InsertionIndex(const PuzzleTile& tile) const {
  // Stays -1 when no slot qualifies. Tiles already bound for a match don't count: with three
  // queued A at 0 to 2 and a B at 3, a further A goes to the end, at 4.
  int lastAlike = -1;
  for (const auto& slot : _slots) {
    if (slot->Queued() || slot->Matching() || slot->tile->Tag() != tile.Tag()) continue;
    lastAlike = std::max(lastAlike, slot->index);
  }
  return lastAlike < 0 ? GetTilesCountInBelt() : std::min(lastAlike + 1, GetTilesCountInBelt());
}

// Returns the slot with its tile but without its place; the caller sets the index before adding it
// to _slots.
Ref<BeltSlot> TilesBelt::CreateNewBeltSlotForTile(PuzzleTile& tile) {
  const auto slot = Instantiate(_slotTemplate, *_points).Get<BeltSlot>();
  tile._collider->SetEnabled(false);
  tile.CastRays();
  tile._OnTapFromStashed();
  tile.SetState(PuzzleTileState::collected);
  slot->tile = tile;
  return slot;
}

bool TilesBelt::Holds(Ref<PuzzleTile> tile) const {
  return std::ranges::any_of(_slots, [tile](const auto& slot) { return slot->tile == tile; });
}

void TilesBelt::RemoveFromSlots(Ref<BeltSlot> slot) { std::erase(_slots, slot); }

void TilesBelt::RemoveFromSlots(const Refs<BeltSlot>& slots) {
  for (const auto& slot : slots) RemoveFromSlots(slot);
}

// Every landing comes through here; a tile that completed no match has no entry under its key, and
// nothing happens.
void TilesBelt::ProcessMerges(Ref<Node> key) { _matcher->ProcessMatches(key); }

// By index rather than by position: a slot that has just been pushed along may not have got there yet.
void TilesBelt::SortAfterMatch() {
  // Closes the gaps: slots left with indices 0, 4 and 5 become 0, 1 and 2, and then glide there by
  // themselves.
  std::ranges::stable_sort(_slots, {}, [](const auto& slot) { return slot->index; });
  for (int index = 0; const auto& slot : _slots) slot->index = index++;
  for (Node* pile : _stash->children()) {
    if (pile->childCount() == 0) pile->Destroy();
  }
}

int TilesBelt::GetTotalSlotsCount() const {
  return static_cast<int>(TilesBeltConfigurations->CurrentConfiguration()->Points().size());
}

// The amounts are signed: 7 layout points with the blocker's -1 leave room for 6 tiles.
int TilesBelt::Capacity() const {
  int capacity = GetTotalSlotsCount();
  for (const auto& modifier : TilesBeltModifications->GetBeltSlotsModifiers()) {
    capacity += modifier->GetModificationAmount();
  }
  return capacity;
}

int TilesBelt::GetFreeSlotsCount() const { return Capacity() - GetTilesCountInBelt(); }

bool TilesBelt::AreSettingsReady() const { return TilesBeltConfigurations->HasConfiguration(); }

// A queued match will soon free its slots, so the belt doesn't count as full while one is waiting.
bool TilesBelt::IsFull() const { return _matcher->MatchesList().empty() && GetFreeSlotsCount() <= 0; }

void TilesBelt::OnBeltFilled() {
  // A report already under way is not started again.
  if (!IsFull() || _fullReport.IsRunning()) return;
  // Touch goes off at once, while the report waits 0.62 s, long enough for the last tile to land
  // at 0.45 s.
  TileTouch::Activate(false);
  _fullReport = After(kFullReportDelay, [this] {
    The::Sounds().belt_filled.Play();
    Panel_TableIsFull::PuzzleFailed();
    GameAnalytics::TrackBeltFull();
    OnBeltFull();
  });
}

void TilesBelt::AddAction(DoActionAt at, Action action) {
  if (at == DoActionAt::AfterShow) {
    AfterShow.push_back(std::move(action));
  } else if (at == DoActionAt::BeforeHide) {
    BeforeHide.push_back(std::move(action));
  }
}

void TilesBelt::Init() {
  // Cancels a hide that is still waiting for the belt to empty, which would otherwise take away
  // the belt just shown.
  _hiding.Stop();
  node().SetLocalScale(kScale);
  // The queued actions run when the layout has finished appearing, and before BeltShown is raised.
  TilesBeltConfigurations->CurrentConfiguration()->Birth([this] {
    RunAndClear(AfterShow);
    BeltShown();
  });
  const auto runner = ScenarioRunner::Instance;
  if (runner && runner->staginator && !ScenarioRunner::arePerksEnabled) runner->staginator->Hide();
}

void TilesBelt::HideBelt() {
  // These run even if a hide is already waiting, but a second waiting routine is not started.
  RunAndClear(BeforeHide);
  if (!_hiding.IsRunning()) _hiding = StartRoutine(HideWhenEmpty());
}

Routine TilesBelt::HideWhenEmpty() {
  while (!_slots.empty() || _stash->childCount() > 0) co_await Seconds(kEmptyPoll);
  // Matched slots leave _slots just before their 0.2 s shrink begins, so this wait lets the last
  // of them finish.
  co_await Seconds(kHideDelay);
  TilesBeltConfigurations->CurrentConfiguration()->Death({});
  BeltHidingStarted();
}

void TilesBelt::Clear() {
  // Stops a pending failure from being reported for a belt that has been emptied.
  _fullReport.Kill();
  // The queued matches refer to slots destroyed below, and a leftover one would keep IsFull false.
  _matcher->DropMatches();
  _slots.clear();
  _points->DestroyChildren();
  _stash->DestroyChildren();
  for (const auto& point : _stashPoints->points) point->DestroyChildren();
  tween::Fade(*TilesBeltConfigurations->CurrentConfiguration()->GetGraphicObject(), 0, kClearFadeTime);
  UndoActionLogClear({});
}

void TilesBelt::Reset() {
  // What perks queued for a stage that was never reached belongs to the level that has ended.
  Puzzle::_gemsToSpawn = 0;
  Puzzle::_coinsToSpawn = 0;
  // Waiting actions are dropped here without being run.
  AfterShow.clear();
  BeforeHide.clear();
  // Without this the blocker would go on taking a slot from the next level.
  TilesBeltModifications->RemoveModification(BeltModificationType::BLOCKER);
  TilesBeltConfigurations->ClearConfiguration();
  TilesBeltConfigurations->SetConfiguration(BeltConfigType::NORMAL);
}

void TilesBelt::SetVerticalPosition(const Camera& camera) {
  const Vec3 barTop = camera.ScreenToWorld({screen::Size().x / 2, CameraPuzzle::BoosterBarTop()}, 0);
  const Vec3 position{barTop.x, board_space::kBeltHeight, barTop.z + board_space::kBeltAboveBar};
  // Measured before the belt moves; afterwards the difference would be zero and the stashed tiles
  // would stay behind.
  const Vec3 shift = position - node().position();
  node().SetPosition(position);

  // Stashed tiles belong to the board but lie on the belt's stash points.
  if (!_puzzle) return;
  for (const auto& tile : _puzzle->GetExistingPuzzleTiles()) {
    if (tile->_stashed) tile->node().SetPosition(tile->node().position() + shift);
  }
}

void TilesBelt::PlayOnStash(int /*amount*/) {
  if (!_puzzle) return;
  // Moves logged so far can't be undone once this stash begins.
  UndoActionLogClear({});
  _boosterErase->Erase(BoosterRun::Hold(*_puzzle), Booster_Erase::DelayBeforeInteraction);
}

void TilesBelt::Undo_Perk(Action callback) { _boosterUndo->Undo_Perk(callback); }

void TilesBelt::Erase_Perk(Action callback) { _boosterErase->Erase_Perk(callback); }

void TilesBelt::Undo_Booster() { _boosterUndo->Execute(); }

void TilesBelt::Erase_Booster() { _boosterErase->Execute(); }

// Before Initialize there is no booster, and the answer is false.
bool TilesBelt::IsStashInProgress() const { return _boosterErase && _boosterErase->IsStashInProgress(); }

}  // namespace game
