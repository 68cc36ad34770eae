/*
 * Moves one tile through its stay on the belt: in from the board, along with its slot, and out by
 * match, stash or return. While it stays, the slot glides every frame to the layout point of its
 * index, so moving it means changing the index. Once it leaves by match or stash, a flag stops
 * that glide, which would otherwise pull against the leaving tweens. The timers below are tuned to
 * the tween lengths, so the two must be changed together.
 */
#include "board/belt/belt_slot.hpp"

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/belt_configurations.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "engine/motion/trail_renderer.hpp"
#include "engine/motion/tweens.hpp"

namespace game {
namespace {

constexpr float kGlidePerFrame = 0.23f;
constexpr float kTrailDelay = 0.05f;
constexpr float kTrailTime = 0.05f;
constexpr float kLandingTime = 0.45f;
constexpr float kSettledTime = 0.55f;
constexpr float kLeavingTime = 0.2f;
constexpr float kMatchedLifetime = 0.7f;
constexpr float kStashPunch = 0.12f;
constexpr float kReturnFlightTime = 0.8f;
constexpr float kReturnLandingTime = 0.82f;
constexpr float kReturnSettledTime = 0.85f;

void Rescale(Node& tile, Vec3 scale) {
  tween::Scale(tile, scale, BeltSlot::addedFlyToBeltScalingTime).Ease(ease::InBack{});
}

}  // namespace

void BeltSlot::OnUpdate() {
  if (_movedDown || _movedUp) return;
  // Read afresh each frame, so the slot follows a change of layout without being told.
  _config = TilesBelt::instance->TilesBeltConfigurations->CurrentConfiguration();
  const Refs<Node>& points = _config->Points();
  // An index past the end is pulled back to the last point: 7 becomes 6 when there are 7 points.
  index = std::clamp(index, 0, static_cast<int>(points.size()) - 1);
  _targetPos = points[index]->localPosition();
  // Covers 23% of the remaining distance per frame: from 1 away, 0.77 is left, then about 0.59.
  node().SetLocalPosition(Lerp(node().localPosition(), _targetPos, kGlidePerFrame));
}

// The match is processed only when the tile has landed, so that it never starts in mid-air.
void BeltSlot::Mount(Ref<PuzzleTile> arriving, Ref<IBeltConfiguration> layout) {
  tile = arriving;
  _config = layout;
  Node& flying = tile->node();
  tween::Kill(flying);
  flying.SetParent(node(), KeepWorld::Yes);
  // Drops the height relative to the slot at once, so the flight runs in the slot's own plane.
  flying.SetLocalPosition(flying.localPosition() * Vec3(1, 0, 1));
  Rescale(flying, kOne);
  tween::MoveLocal(flying, kZero, addedFlyToBeltTransitionTime).Ease(ease::OutBack{0.65f});
  The::Sounds().itemtClick.Play();

  tile->_trail->time = 0;
  tile->Trail_Active(true);
  After(kTrailDelay, [this] {
    tile->_trail->time = kTrailTime;
    tile->_trail->sortingOrder = board_space::kFlyingOrder;
  });
  After(kLandingTime, [this] {
    The::Sounds().itemPlacement.Play();
    TilesBelt::TriggerTilesMatch(tile->node());
  });
  // A match begun at 0.45 s destroys the slot only 0.7 s later, so this step at 0.55 s still finds
  // the tile.
  After(kSettledTime, [this] {
    tile->Trail_Active(false);
    PuzzleTile::ChangeLayer(tile->node(), board_space::kBeltLayer);
  });
}

void BeltSlot::Unmount(Ref<PuzzleTile> leaving, Vec3 point, Vec3 scale, Action landed) {
  tween::Kill(leaving->node());
  Rescale(leaving->node(), scale);
  tween::MoveLocal(leaving->node(), {point.x, board_space::kLiftedHeight, point.z}, kReturnFlightTime)
      .Ease(ease::InOutCubic);
  // The timers belong to the tile and capture no slot, so the return can finish after the slot is
  // gone. The move takes 0.8 s and is completed at 0.82 s, before the final height is set.
  leaving->After(kReturnLandingTime, [leaving, point, landed = std::move(landed)] {
    tween::Complete(leaving->node());
    leaving->node().SetLocalPosition({point.x, board_space::kLiftedHeight - point.y, point.z});
    leaving->SetState(leaving->GetState());
    if (landed) landed();
  });
  leaving->After(kReturnSettledTime, [leaving] {
    leaving->Trail_Active(false);
    PuzzleTile::ChangeLayer(leaving->node(), board_space::kBoardLayer);
  });
}

void BeltSlot::MoveUp() {
  _movedUp = true;
  // The puff stays behind at full size while the slot shrinks.
  Node& puff = *tile->_puff;
  puff.SetParent(node().parent(), KeepWorld::Yes);
  puff.SetActive(true);

  tween::Kill(node());
  tween::Move(node(), node().position() + kForward, kLeavingTime);
  tween::Scale(node(), 0, kLeavingTime).Ease(ease::InBack{});
  tile->PuzzleTileViewProvider().FadeOut(0, kLeavingTime);
  // The puff is captured by itself because it no longer hangs under the slot and would outlive it.
  After(kMatchedLifetime, [this, puff = tile->_puff] {
    if (puff) puff->Destroy();
    node().Destroy();
  });
}

void BeltSlot::MoveDownToPosition(Vec3 position, Ref<Node> tileParent) {
  _movedDown = true;
  tween::Kill(node());
  tween::Move(node(), position, kLeavingTime);
  tween::PunchScale(node(), Vec3(kStashPunch), kLeavingTime);
  tile->RestoreOrder();
  PuzzleTile::ChangeLayer(tile->node(), board_space::kBoardLayer);
  After(kLeavingTime, [this, tileParent] {
    if (!tileParent) return;
    // Ends the punch first, since KeepWorld::Yes would carry a half-finished scale over to the new
    // parent.
    tween::Complete(node());
    tile->node().SetParent(*tileParent, KeepWorld::Yes);
    node().Destroy();
  });
}

void BeltSlot::Move(Ref<IBeltConfiguration> layout, int delta) {
  _config = layout;
  index += delta;
}

}  // namespace game
