/*
 * Turns slider values, view keys and drags into short unscaled tweens on a chain of nodes: the
 * pivot travels, the nodes under it yaw and pitch, and the arm sets the distance. The bars call
 * back with values from 0 to 1, while the view keys move both the camera and the bars. A layer
 * change sends the pivot back to the target node.
 */
#include "tools/surface/camera_pan.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/controls.hpp"
#include "tools/surface/region.hpp"

namespace game {
namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kNearest = 10;
constexpr float kFarthest = 40;
constexpr int kSteepest = -60;
constexpr float kFullTurn = 360;
constexpr float kPanPerPixel = 0.1f;
constexpr float kPanMin = -3;
constexpr float kPanMax = 17;
// From the farthest distance, the grid with a margin.
constexpr float kHalfWidthSeen = 10;

// Two tweens on one node would pull it to different ends, so the running one is killed before the
// next starts.
Node& Stopped(Node& node) {
  tween::Kill(node);
  return node;
}

// A window of 1080 by 1920 gives 10 * 1920 / 1080, about 17.8.
float HalfHeightSeen() { return kHalfWidthSeen * screen::Size().y / screen::Size().x; }

}  // namespace

void Camera_Pan::OnCreate() {
  Region::layerChange.Add(this, &Camera_Pan::OnLayerChange);
  _parts.scrollbar_zoom->changed.Add(this, &Camera_Pan::ScrollbarCallback);
  _parts.scrollbar_angle->changed.Add(this, &Camera_Pan::ScrollbarAngleCallback);
  _parts.scrollbar_angle_h->changed.Add(this, &Camera_Pan::ScrollbarAngleHorizontalCallback);
}

// The lens follows the window's shape.
void Camera_Pan::OnUpdate() { _parts.camera->fieldOfView = 2 * glm::degrees(std::atan(HalfHeightSeen() / kFarthest)); }

void Camera_Pan::ScrollbarCallback(float value) {
  ChangeZoom(Lerp(kNearest, kFarthest, value));
  Translate(_parts.target->position());
}

void Camera_Pan::ScrollbarAngleCallback(float value) { ChangeVerticalAngle(static_cast<int>(value * kSteepest)); }

// The middle of the bar means no turn: 0 gives 180 degrees, 0.5 gives 0 and 1 gives -180.
void Camera_Pan::ScrollbarAngleHorizontalCallback(float value) { ChangeHorizontalAngle((value - 0.5f) * -kFullTurn); }

void Camera_Pan::ZoomToFit() {
  // The flat view needs half the visible height, so 17.8 is kept and the bar shows (17.8 - 10) /
  // 30 = 0.26. In perspective, OnUpdate has already fitted the lens to the farthest distance.
  const float zoom = _parts.camera->orthographic ? std::clamp(HalfHeightSeen(), kNearest, kFarthest) : kFarthest;
  _parts.scrollbar_zoom->Show((zoom - kNearest) / (kFarthest - kNearest));
  ChangeZoom(zoom);
}

void Camera_Pan::Default() { TakeView(kSteepest); }

void Camera_Pan::Out() { TakeView(-kSteepest); }

void Camera_Pan::TakeView(int pitch) {
  _parts.scrollbar_angle->Show(1);
  ScrollBarPos(0);
  ChangeHorizontalAngle(0);
  ZoomToFit();
  ChangeVerticalAngle(pitch);
  Translate(_parts.target->position());
}

void Camera_Pan::ChangeZoom(float distance) {
  tween::MoveLocal(Stopped(*_parts.arm), Axis::Z, distance, kMoveTime).Unscaled();
  // Matters to the flat view, where the arm's distance does not change the scale.
  _parts.camera->orthographicSize = distance;
}

void Camera_Pan::ChangeHorizontalAngle(float degrees) {
  tween::RotateLocal(Stopped(*_parts.angle_h), {0, degrees, 0}, kMoveTime).Unscaled();
}

void Camera_Pan::ChangeVerticalAngle(int degrees) {
  tween::RotateLocal(Stopped(*_parts.angle_v), Vec3(degrees, 0, 0), kMoveTime).Unscaled();
}

void Camera_Pan::Translate(Vec3 point) { tween::MoveLocal(Stopped(*_parts.root), point, kMoveTime).Unscaled(); }

void Camera_Pan::ScrollBarPos(float degrees) { _parts.scrollbar_angle_h->Show(degrees / kFullTurn + 0.5f); }

void Camera_Pan::TranslateDeltaOrigin() { _translateDeltaOrigin = input::PointerPosition(); }

void Camera_Pan::TranslateDelta() {
  const Vec2 delta = (input::PointerPosition() - _translateDeltaOrigin) * kPanPerPixel;
  // Starting again from here makes the next drag count only its own movement.
  TranslateDeltaOrigin();
  // The yaw node's axes make the drag follow the turn, and they stay level because the tilt is on
  // the node below it.
  const Vec3 to =
      _parts.root->localPosition() + _parts.angle_h->right() * delta.x + _parts.angle_h->forward() * delta.y;
  Translate({std::clamp(to.x, kPanMin, kPanMax), to.y, std::clamp(to.z, kPanMin, kPanMax)});
}

void Camera_Pan::CameraOrthoMode() {
  _parts.camera->orthographic = true;
  ZoomToFit();
}

void Camera_Pan::CameraPerspMode() {
  _parts.camera->orthographic = false;
  ZoomToFit();
}

}  // namespace game
