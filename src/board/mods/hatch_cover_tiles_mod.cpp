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

constexpr float kFirstClosingDelay = 0.5f;
constexpr float kDoorTime = 0.2f;
constexpr float kDoorTravel = 0.8f;

Ref<SpriteRenderer> AddDoor(Node& hatch, std::string_view name, float hinge) {
  const auto door = AddModPicture(hatch, name, {kDoorTravel, 1.5f}, {0, tile_layout::kFaceCentre});
  door->pivot.x = hinge;
  return door;
}

}  // namespace

void HatchCoverTilesMod::ApplyMod(const Refs<PuzzleTile>& tiles, int count) {
  Refs<PuzzleTile> chosen;
  std::set<std::string> tags;
  for (const auto& tile : ShuffledPlainTiles(tiles)) {
    if (tags.insert(tile->Tag()).second) chosen.push_back(tile);
  }
  MountOnFirst(chosen, count);
}

void HatchCoverView::Show(bool open) const {
  for (const auto& [door, side] : {std::pair(doorLeft, -1.0f), std::pair(doorRight, 1.0f)}) {
    tween::Kill(door->node());
    tween::MoveLocal(door->node(), Axis::X, open ? side * kDoorTravel : 0, kDoorTime).Ease(ease::InOutCirc);
    tween::Scale(door->node(), Axis::X, open ? 0 : 1, kDoorTime).Ease(ease::InOutCirc);
  }
}

void HatchCoverMod::Prepare() {
  TilesBelt::instance->TileAddedToBelt.Add(this, [this](Ref<PuzzleTile>, Vec3) { Alternate(); });
  After(kFirstClosingDelay, [this] { SetState(closed); });
}

void HatchCoverMod::SetState(HatchCoverModState state) {
  _state = state;
  The::Sounds().mechanicClosingTile.Play();
}

// The first hatch to hear of a tile flips, and each one after it takes the opposite of the one before.
void HatchCoverMod::Alternate() {
  if (_state != opened && _state != closed) return;
  if (sequentialStateShiftTime != clocks::FrameCount()) {
    sequentialStateShift = _state;
    sequentialStateShiftTime = clocks::FrameCount();
  }
  sequentialStateShift = sequentialStateShift == closed ? opened : closed;
  SetState(sequentialStateShift);
}

void HatchCoverMod::OnUpdate() {
  if (_state == closed && _puzzleTileOwner->IsFree()) OpenIfNoMoveIsLeft();
  if (std::exchange(_shownState, _state) == _state || _state == played) return;
  _hatchCoverView.Show(_state == opened);
  // Sparks over a buried hatch would show through the tiles above it.
  if (_puzzleTileOwner->IsFree()) {
    After(_state == opened ? 0 : kDoorTime, [this] { Replay(*_hatchCoverView.effect); });
  }
}

// Doors move only when a tile is taken, so closed hatches with nothing else to take would stay shut for ever.
void HatchCoverMod::OpenIfNoMoveIsLeft() {
  const auto belt = TilesBelt::instance;
  if (!belt || !belt->_puzzle || BoostersController::InAction() || belt->GetFreeSlotsCount() < 1) return;
  Refs<PuzzleTile> uncovered = belt->_puzzle->GetExistingPuzzleTiles();
  std::erase_if(uncovered, [](const auto& tile) { return !tile->IsFree(); });
  if (std::ranges::any_of(uncovered, [](const auto& tile) { return tile->Interaction(); })) return;

  for (const auto& tile : uncovered) {
    const auto hatch = tile->node().GetInChildren<HatchCoverMod>();
    if (hatch && hatch->_state == closed) hatch->SetState(opened);
  }
}

bool HatchCoverMod::IsValid() const { return _state == opened && TileModComponent::IsValid(); }

void HatchCoverMod::Play() {
  if (_state == played || !SendToBelt()) return;
  SetState(played);
  node().Destroy();
}

Node& BuildHatchCover(Node& parent) {
  Node& root = parent.AddChild("hatch");
  root.Add<HatchCoverMod>(
      HatchCoverView{.doorLeft = AddDoor(root, "door_left", 1),
                     .doorRight = AddDoor(root, "door_right", 0),
                     .border = AddModPicture(root, "hatch_frame", tile_layout::kFaceSize, {0, 0}, 1),
                     .effect = AddModSparkle(root, 1.2f, kWhite)});
  return root;
}

}  // namespace game
