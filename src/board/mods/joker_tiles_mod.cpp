/*
 * Takes a joker through its states. The first update moves it from Init to Birth, Play sends it to
 * the belt and starts CountingTiles, and the countdown or an emptying board brings it to Unlock.
 * The belt's events drive the count, and SetState alone subscribes to them and leaves them, so
 * each change of state has to go through it. An undo or erase during the count returns the joker
 * to Init, where the next update starts the cycle again.
 */
#include "board/mods/joker_tiles_mod.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/belt_tiles_matcher.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/mods/joker_tile_views.hpp"
#include "board/puzzle.hpp"
#include "engine/scene/random.hpp"
#include "perks/boosters/booster_erase.hpp"
#include "perks/boosters/booster_undo.hpp"

namespace game {
namespace {

constexpr float kLockSoundDelay = 0.2f;
constexpr float kEffectDelay = 0.2f;
constexpr float kMatchDelay = 0.4f;

// A tile that is being added still counts as on the board.
bool IsLastBoardTileLeaving() { return TilesBelt::instance->_puzzle->_puzzle->childCount() <= 1; }

}  // namespace

int JokerTilesMod::DefaultCount() const { return rng::Range(1, 3); }

void JokerTileMod::OnUpdate() {
  if (_jokerTileState != JokerTileState::Init) return;
  SetCountdown(kTilesToWaitFor);
  SetState(JokerTileState::Birth);
}

void JokerTileMod::SetOrderLayer(int layer) {
  TileModComponent::SetOrderLayer(layer);
  _jokerTileCountdownView->SetOrderLayer(layer);
}

void JokerTileMod::SetState(JokerTileState state) {
  const JokerTileState old = std::exchange(_jokerTileState, state);
  if (old == state) return;
  StateChanged(old, state);
  // Listen also gets false on changes such as Init to Birth, when nothing has been added yet.
  Listen(state == JokerTileState::CountingTiles);
}

void JokerTileMod::SetCountdown(int count) {
  _countdown = count;
  CountdownChanged(count);
}

void JokerTileMod::Listen(bool listen) {
  TilesBelt& belt = *TilesBelt::instance;
  if (!listen) {
    belt.BeforeTileAddedToBelt.Remove(this);
    belt._boosterUndo->UndoStarted.Remove(this);
    belt._boosterErase->EraseStarted.Remove(this);
    return;
  }
  belt.BeforeTileAddedToBelt.Add(this, [this](Ref<PuzzleTile>) { CountTile(); });
  belt._boosterUndo->UndoStarted.Add(this, [this](Ref<PuzzleTile> tile) {
    if (tile == _puzzleTileOwner) Reset();
  });
  belt._boosterErase->EraseStarted.Add(this, [this](const Refs<BeltSlot>& slots) {
    if (std::ranges::any_of(slots, [this](const auto& slot) { return slot->tile == _puzzleTileOwner; })) Reset();
  });
}

void JokerTileMod::Play() {
  // A joker already on the belt ignores Play, which would otherwise start its count again.
  if (TilesBelt::instance->Holds(_puzzleTileOwner)) return;
  // The board's last tile is never locked: for that instant a belt that it completes would read as full.
  const bool isLast = IsLastBoardTileLeaving();
  SetCountdown(kTilesToWaitFor);
  _puzzleTileOwner->SetLock(!isLast);
  After(kLockSoundDelay, [] { The::Sounds().mechanicJokerTile.Play(); });
  SendToBelt();
  // Listening starts after the tile is sent, so an event raised inside SendToBelt for the joker
  // itself is not counted.
  SetState(JokerTileState::CountingTiles);
  if (isLast) Unlock();
}

// From 3, the following tiles bring the count to 2, 1 and 0, and the third unlocks. When the
// board's last tile leaves, the joker opens whatever the count, as no more tiles would come to
// finish it.
void JokerTileMod::CountTile() {
  if (IsLastBoardTileLeaving()) return Unlock();
  SetCountdown(std::max(_countdown - 1, 0));
  if (_countdown == 0) Unlock();
}

void JokerTileMod::Unlock() {
  SetState(JokerTileState::Unlock);
  _puzzleTileOwner->SetLock(false);
  The::Sounds().mechanicJokerTileOpen.Play();
  // The lock must be off before the matcher looks. If there is a match, the effect starts after
  // 0.2 seconds and the match follows at 0.4, which leaves the effect 0.2 seconds on screen.
  if (!TilesBelt::instance->Matcher().LookForMatches(_puzzleTileOwner)) return;
  After(kEffectDelay, [this] { EffectStarted(); });
  After(kMatchDelay, [this] { TilesBelt::TriggerTilesMatch(_puzzleTileOwner->node()); });
}

void JokerTileMod::Reset() {
  _puzzleTileOwner->AddMod(this);
  _puzzleTileOwner->SetLock(false);
  SetState(JokerTileState::Init);
  SetOrderLayer(board_space::kTileOrder);
  _puzzleTileOwner->RestoreOrder();
}

}  // namespace game
