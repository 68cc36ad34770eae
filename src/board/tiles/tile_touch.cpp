/*
 * Follows the first touch from press to release. Press remembers the tile under the finger and, if
 * it can be taken, lifts it; Release puts it down and submits it when the finger is still on the
 * same tile. AbandonPress undoes a press without submitting. The undo steps are kept on the tile
 * as two callbacks, one for its scale and position and one for its collider, which ScaleUp sets
 * and ScaleDown and ResetCollider use up.
 */
#include "board/tiles/tile_touch.hpp"

#include <algorithm>

#include "board/board_space.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

constexpr float kRayLength = 1020;
constexpr float kLiftScale = 1.15f;

// Emptied before it runs, so a restore is not repeated and ScaleUp finds the tile ready for
// another lift.
void RunOnce(Callback<>& callback) { std::exchange(callback, {})(); }

}  // namespace

void TileTouch::OnCreate() { instance = this; }

// Without this, switching the node off in the middle of a press would leave the tile lifted.
void TileTouch::OnDisable() { AbandonPress(); }

void TileTouch::Activate(bool on) {
  if (instance) instance->node().SetActive(on);
}

bool TileTouch::IsEnabled() const {
  return std::ranges::any_of(panelObjects, [](const auto& panel) { return panel && panel->IsActive(); });
}

bool TileTouch::AcceptsInput() const {
  if (!IsLive() || BoostersController::InAction() || IsEnabled()) return false;
  return !Overlay::isOn || TutorialMaster::IsPuzzleTutorial();
}

Ref<PuzzleTile> TileTouch::TileAt(Vec2 pixel) const { return FirstTileAlong(_camera->ScreenRay(pixel), kRayLength); }

void TileTouch::OnUpdate() {
  const auto touches = input::Touches();
  // Also covers a touch that vanishes without an end. After a refusal the same finger submits
  // nothing, as the remembered tile is gone.
  if (touches.empty() || !AcceptsInput()) return AbandonPress();

  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began) Press(touch.position);
  if (touch.phase == TouchPhase::Ended) Release(touch.position);
  if (touch.phase == TouchPhase::Cancelled) AbandonPress();
}

void TileTouch::Press(Vec2 pixel) {
  AbandonPress();
  const auto tile = TileAt(pixel);
  // Remembered even if it is not free now: it is submitted if it has become free by the release.
  _memorizedTile = tile;
  if (!tile || !tile->IsFree() || !tile->Interaction()) return;
  ScaleUp(tile);
  tile->InteractionStart();
  _selectedTile = tile;
  OnInteract(tile);
}

void TileTouch::Release(Vec2 pixel) {
  // Both fields are cleared first, so a listener that switches input off finds no press left to
  // abandon.
  const auto selected = std::exchange(_selectedTile, {});
  const auto memorized = std::exchange(_memorizedTile, {});
  ScaleDown(selected);
  if (selected) selected->InteractionEnd();

  // The collider is still enlarged here, so a finger that has slipped a little still takes the tile.
  const auto tile = TileAt(pixel);
  ResetCollider(selected);
  if (!tile || tile != memorized || !tile->IsFree()) return;
  tile->Submission();
  OnSubmit(tile);
}

void TileTouch::AbandonPress() {
  _memorizedTile = nullptr;
  const auto selected = std::exchange(_selectedTile, {});
  if (!selected) return;
  ScaleDown(selected);
  selected->InteractionEnd();
  ResetCollider(selected);
}

void TileTouch::ScaleUp(Ref<PuzzleTile> tile) {
  // A second lift would record the lifted state as the initial one and grow the tile to 1.15 *
  // 1.15.
  if (!tile || tile->RevertToInitialPhysicalStateAction) return;
  Node& node = tile->node();
  // A pulse is finished rather than cut short, or the tile would be put back at some size in between.
  tween::Complete(node);
  const Vec3 scale = node.localScale();
  const Vec3 position = node.localPosition();
  node.SetLocalScale(scale * kLiftScale);
  node.SetLocalPosition({position.x, board_space::kLiftedHeight, position.z});
  tile->IncreaseCollider();

  tile->RevertToInitialPhysicalStateAction.Set(tile, [tile, scale, position] {
    tile->node().SetLocalScale(scale);
    tile->node().SetLocalPosition(position);
  });
  tile->RevertToInitialColliderSizeAction.Set(tile, [tile] { tile->ResetColliderSizeToInitial(); });
}

void TileTouch::ScaleDown(Ref<PuzzleTile> tile) {
  if (!tile) return;
  tween::Kill(tile->node());
  RunOnce(tile->RevertToInitialPhysicalStateAction);
}

void TileTouch::ResetCollider(Ref<PuzzleTile> tile) {
  if (tile) RunOnce(tile->RevertToInitialColliderSizeAction);
}

}  // namespace game
