/*
 * Puts hatches on tiles, flips them whenever a tile reaches the belt, and opens them when the
 * player has no other move. HatchCoverMod owns the state and decides whether the tile can be
 * taken. HatchCoverView polls that state each frame and animates the doors when it changes, so the
 * mod knows nothing of the animation.
 */
#include "board/mods/hatch_cover_tiles_mod.hpp"

#include <algorithm>
#include <set>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_sprites.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/tile_layout.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"
#include "perks/boosters/boosters_controller.hpp"

namespace game {
namespace {

using enum HatchCoverModState;

// Until this has passed the state is still enabled, in which a hatch ignores the belt and cannot
// be taken.
constexpr float kFirstClosingDelay = 0.5f;
constexpr float kDoorTime = 0.2f;
// Also the width of a door, which MoveDoors relies on.
constexpr float kDoorTravel = 0.8f;

Ref<SpriteRenderer> AddDoor(Node& hatch, std::string_view name, float hinge) {
  const auto door = AddModPicture(hatch, name, {kDoorTravel, 1.5f}, {0, tile_layout::kFaceCentre});
  // The left door is anchored at its right edge and the right door at its left, so both meet at x
  // = 0 when shut.
  door->pivot.x = hinge;
  return door;
}

}  // namespace

void HatchCoverTilesMod::Attach(const Refs<PuzzleTile>& tiles, int count) {
  std::set<std::string> tags;
  for (const auto& tile : ShuffledPlainTiles(tiles)) {
    // The set grows by one with each hatch mounted, so its size is the number placed. Tags 4, 4, 7
    // with a count of 2 give a hatch on the first 4 and one on the 7.
    if (std::ssize(tags) >= count) return;
    if (tags.insert(tile->Tag()).second) Mount(*tile).Get<HatchCoverMod>()->_hatchCoverTilesMod = this;
  }
}

void HatchCoverMod::Prepare() {
  TilesBelt::instance->TileAddedToBelt.Add(this, [this](Ref<PuzzleTile>, Vec3) { Alternate(); });
  After(kFirstClosingDelay, [this] { SetState(_initialState); });
}

void HatchCoverMod::SetState(HatchCoverModState state) {
  _state = state;
  The::Sounds().mechanicClosingTile.Play();
}

// The first hatch to hear of a tile flips, and each one after it takes the opposite of the one before.
void HatchCoverMod::Alternate() {
  // Hatches that have not closed yet or are already played take no turn, so they do not upset the
  // alternation.
  if (_state != opened && _state != closed) return;
  if (sequentialStateShiftTime != clocks::FrameCount()) {
    // Only the first hatch's own state matters: closed, closed, opened, heard in that order,
    // become opened, closed, opened.
    sequentialStateShift = _state;
    sequentialStateShiftTime = clocks::FrameCount();
  }
  sequentialStateShift = sequentialStateShift == closed ? opened : closed;
  SetState(sequentialStateShift);
}

void HatchCoverMod::OnUpdate() {
  if (_state == closed && _puzzleTileOwner->IsFree()) OpenIfNoMoveIsLeft();
}

// Doors move only when a tile is taken, so closed hatches with nothing else to take would stay shut for ever.
void HatchCoverMod::OpenIfNoMoveIsLeft() {
  const auto belt = TilesBelt::instance;
  // With a full belt even an open hatch could not be taken, so opening would not help.
  if (!belt->_puzzle || BoostersController::InAction() || belt->GetFreeSlotsCount() < 1) return;
  Refs<PuzzleTile> uncovered = belt->_puzzle->GetExistingPuzzleTiles();
  std::erase_if(uncovered, [](const auto& tile) { return !tile->IsFree(); });
  if (std::ranges::any_of(uncovered, [](const auto& tile) { return tile->Interaction(); })) return;

  // Every closed hatch on a free tile opens, not just the one that asked.
  for (const auto& tile : uncovered) {
    const auto hatch = tile->node().GetInChildren<HatchCoverMod>();
    if (hatch && hatch->_state == closed) hatch->SetState(opened);
  }
}

bool HatchCoverMod::IsValid() const { return _state == opened && TileModComponent::IsValid(); }

void HatchCoverMod::Play() {
  if (_state == played) return;
  _hatchCoverTilesMod->OnPlay(_puzzleTileOwner);
  if (!SendToBelt()) return;
  SetState(played);
  Dispose();
}

void HatchCoverMod::Dispose() {
  // The belt must not call back into a hatch whose node is gone.
  TilesBelt::instance->TileAddedToBelt.Remove(this);
  node().Destroy();
}

void HatchCoverView::OnUpdate() {
  const HatchCoverModState state = _hatch->GetState();
  // Each change is remembered, but only opened and closed move the doors.
  if (std::exchange(_previousState, state) == state || (state != opened && state != closed)) return;
  MoveDoors(state == opened);
  // Sparks over a buried hatch would show through the tiles above it.
  if (node().GetInParents<PuzzleTile>()->IsFree()) After(state == opened ? 0 : kDoorTime, [this] { Replay(*_effect); });
}

// Position and width change with the same easing, so a door's outer edge stays put. Halfway, the
// left door's anchor is at -0.4 and its width is 0.4, which still ends at -0.8.
void HatchCoverView::MoveDoors(bool open) {
  for (const auto& [door, side] : {std::pair(_doorLeft, -1.0f), std::pair(_doorRight, 1.0f)}) {
    // A flip during a movement starts from where the doors are now.
    tween::Kill(*door);
    tween::MoveLocal(*door, Axis::X, open ? side * kDoorTravel : 0, kDoorTime).Ease(ease::InOutCirc);
    tween::Scale(*door, Axis::X, open ? 0 : 1, kDoorTime).Ease(ease::InOutCirc);
  }
}

Node& BuildHatchCover(Node& parent) {
  Node& root = parent.AddChild("hatch");
  const auto left = AddDoor(root, "door_left", 1);
  const auto right = AddDoor(root, "door_right", 0);
  const auto border = AddModPicture(root, "hatch_frame", tile_layout::kFaceSize, {0, 0}, 1);
  // The mod comes before the view, which takes it as its source of state.
  const auto hatch = root.Add<HatchCoverMod>(Refs<SpriteRenderer>{left, right, border});
  root.Add<HatchCoverView>(hatch, left->node(), right->node(), AddModSparkle(root, 1.2f, kWhite));
  return root;
}

}  // namespace game
