/*
 * Takes the last logged tile off the belt and returns it to the position and scale stored in its
 * log entry. Both ways in ask the logger for that entry first, and pay or report only when there
 * is one. Undo then detaches the tile from its slot and plays the marker, orb and flight as timed
 * steps, while the run owns what must not outlast them. Settle makes the tile playable again
 * before input returns.
 */
#include "perks/boosters/booster_undo.hpp"

#include <algorithm>

#include "audio/the.hpp"
#include "board/belt/belt_configurations.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/physics/physics.hpp"
#include "perks/boosters/booster_erase.hpp"
#include "perks/boosters/booster_payment.hpp"
#include "perks/boosters/booster_run.hpp"
#include "perks/boosters/boosters_controller.hpp"

namespace game {
namespace {

// The pauses between the steps of an undo.
constexpr float kMarkedTime = 0.42f;
constexpr float kBeforeOrb = 0.08f;
constexpr float kBeforeFlight = 0.1f;
constexpr float kFadeInTime = 0.1f;
constexpr float kSettleTime = 0.25f;
constexpr float kBeforeVignetteCloses = 0.15f;
constexpr float kBeforeInput = 0.1f;

constexpr float kFadeOutTime = 0.3f;
constexpr float kLandingMarkerScale = 1.15f;

void Swell(Node& tile) {
  constexpr float kScale = 1.1f;
  constexpr float kStartsAfter = 0.2f;
  constexpr float kTime = 0.3f;
  tween::Scale(tile, kScale, kTime).Ease(ease::InBack{}).Delay(kStartsAfter);
}

// The orb is full at 0.43 s, holds, and is gone at 0.65 + 0.25 = 0.9 s, just as its sparkles stop.
void GrowAndShrink(Node& orb) {
  constexpr float kScale = 1.4f;
  constexpr float kGrowTime = 0.43f;
  constexpr float kShrinksAfter = 0.65f;
  constexpr float kShrinkTime = 0.25f;
  orb.SetLocalScale(0);
  tween::Scale(orb, kScale, kGrowTime);
  tween::Scale(orb, 0.0f, kShrinkTime).Delay(kShrinksAfter);
}

}  // namespace

Booster_Undo::Booster_Undo(TilesBelt& belt, BeltTilesMatcher& /*matcher*/) : _tilesBelt(belt), _actionsLogger(belt) {}

void Booster_Undo::Execute() {
  if (BoostersController::InAction() || !_tilesBelt._puzzle) return;
  _actionsLogger.RunLastLog([this](const Entry& entry) {
    // Paying inside the callback means that an empty log costs nothing, and a failed payment
    // leaves the entry in the log.
    if (!PayForBooster(BoosterType::UNDO)) return;
    BoosterRun& run = BoosterRun::Hold(*_tilesBelt._puzzle);
    run.StartRoutine(Undo(entry, run));
  });
}

void Booster_Undo::Undo_Perk(const Action& callback) {
  if (!_tilesBelt._puzzle) return;
  BoosterRun::FromBackpack(*_tilesBelt._puzzle, callback, [this](BoosterRun& run) {
    const bool started = _actionsLogger.RunLastLog([&](const Entry& entry) {
      ReportFreeBooster(BoosterType::UNDO);
      run.StartRoutine(Undo(entry, run));
    });
    // The board is already held at this point, so with nothing to undo the run must be finished
    // here, or input would stay off.
    if (!started) run.Finish();
  });
}

// The entry is a copy, as it is removed from the log while the routine still needs it.
Routine Booster_Undo::Undo(Entry entry, Ref<BoosterRun> run) {
  const Ref<PuzzleTile> tile = entry._tileObject;
  // Looked up before the tile is moved out from under its slot; afterwards the slot is no longer
  // among its parents.
  const Ref<BeltSlot> slot = tile->node().GetInParents<BeltSlot>();
  UndoStarted(tile);
  run->OpenVignette(_tilesBelt._vignetteSpriteUndo);
  The::Sounds().booster_undo.Play();

  _actionsLogger.RemoveFromLog(entry);
  _tilesBelt.RemoveFromSlots(slot);
  // The slot is off the belt's list now, so the run takes charge of destroying it. The tile moves
  // to the board next, or it would go with the slot.
  run->Keep(slot->node());
  tile->node().SetParent(*_tilesBelt._puzzle->_puzzle, KeepWorld::Yes);
  Instantiate(_tilesBelt._tile_marker, tile->node());
  Swell(tile->node());
  co_await UnscaledSeconds(kMarkedTime);

  // The fade takes 0.3 s but the flight starts 0.18 s from here, so the tile is still fading as it
  // leaves.
  tile->Fade(0, kFadeOutTime);
  co_await UnscaledSeconds(kBeforeOrb);

  tile->inBelt = false;
  GrowAndShrink(run->Keep(Instantiate(_tilesBelt._animation_booster_undo_object, tile->node())).child(0));
  co_await UnscaledSeconds(kBeforeFlight);

  const auto layout = _tilesBelt.TilesBeltConfigurations->CurrentConfiguration();
  for (const auto& other : _tilesBelt._slots) {
    // Closes the gap: after slot 2 has left, slots 3 and 4 move down by one and slots 0 and 1
    // stay.
    if (other->index > slot->index) other->Move(layout, -1);
  }
  const auto landed = std::make_shared<bool>(false);
  slot->Unmount(tile, entry._originPosition, entry._originScale, [landed] { *landed = true; });
  // The flight reports its own end. The flag is shared so that a late report still has somewhere
  // to write.
  co_await Until([landed] { return *landed; });

  tile->Fade(1, kFadeInTime);
  co_await UnscaledSeconds(kFadeInTime);

  Instantiate(_tilesBelt._tile_marker, tile->node()).SetLocalScale(kLandingMarkerScale);
  co_await UnscaledSeconds(kSettleTime);

  Settle(entry);
  co_await UnscaledSeconds(kBeforeVignetteCloses);

  run->CloseVignette();
  co_await UnscaledSeconds(kBeforeInput);
  run->Finish();
}

void Booster_Undo::Settle(const Entry& entry) const {
  PuzzleTile& tile = *entry._tileObject;
  tile.RestoreOrder();
  // Also undoes the swelling from the start of the undo.
  tile.node().SetLocalScale(entry._originScale);
  tile.CastBlockingRays();
  if (entry._stacked) tile.SetAsStacked();
  tile.SetState(PuzzleTileState::enabled);
  // The mark from the stash is still set on a tile that reached the belt from a pile, so it goes
  // back on one. While its collider is off, the ray that reads the pile can't count the tile
  // itself.
  if (tile._stashed) _tilesBelt._boosterErase->ReturnToPile(tile);
  tile._collider->SetEnabled(true);
}

}  // namespace game
