/*
 * Fits the orthographic camera to the screen: the width always shows the same number of world
 * units, and the height follows from the screen's shape. Frame runs at creation and again whenever
 * the screen size or safe area changes, after which the belt is placed anew.
 */
#include "board/camera_puzzle.hpp"

#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/play_area.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/canvas.hpp"

namespace game {
namespace {

// In world units: the play area and a margin.
constexpr float kViewWidth = 19;
// In canvas units.
constexpr float kHeaderHeight = 330;
constexpr float kBoosterBarHeight = 290;

// Scales by width alone, so a taller screen does not enlarge the header or the bar.
float CanvasUnitsToPixels(float units) { return units * screen::Size().x / kCanvasWidth; }

}  // namespace

void CameraPuzzle::OnCreate() {
  instance = this;
  Frame();
}

void CameraPuzzle::OnLateUpdate() {
  if (screen::Size() == _framedSize && screen::SafeArea() == _framedSafeArea) return;
  Frame();
  // The belt goes after Frame because it is placed with the updated camera. It may not exist yet,
  // since the camera is built first.
  if (TilesBelt::instance) TilesBelt::instance->SetVerticalPosition(*camera());
}

Ref<Camera> CameraPuzzle::camera() const { return node().Get<Camera>(); }

float CameraPuzzle::BoosterBarTop() { return screen::SafeArea().min.y + CanvasUnitsToPixels(kBoosterBarHeight); }

void CameraPuzzle::Frame() {
  _framedSize = screen::Size();
  _framedSafeArea = screen::SafeArea();
  // On a 1080 by 1920 screen a pixel is 19 / 1080 units, which makes halfHeight about 16.9.
  const float unitsPerPixel = kViewWidth / _framedSize.x;
  const float halfHeight = _framedSize.y * unitsPerPixel / 2;

  // Both from the bottom of the screen; the world's origin goes half way between them.
  const float stashTop =
      BoosterBarTop() * unitsPerPixel + board_space::kBeltAboveBar + board_space::kStashAboveBelt + kTileSize / 2;
  const float headerBottom = (_framedSafeArea.max.y - CanvasUnitsToPixels(kHeaderHeight)) * unitsPerPixel;
  camera()->orthographicSize = halfHeight;
  // The view's bottom edge is at z minus halfHeight, here minus the midpoint, so world z = 0
  // appears exactly at the midpoint.
  node().SetPosition({0, board_space::kCameraHeight, halfHeight - (stashTop + headerBottom) / 2});
}

// Takes only x from the argument. The next Frame overwrites the result.
void CameraPuzzle::SetPosition(Vec3 position) {
  constexpr float kHeight = 1000;
  constexpr float kZ = 10;
  if (instance) instance->node().SetPosition({position.x + instance->_offset.x, kHeight, kZ});
}

void CameraPuzzle::AddPosition(Vec3 offset) {
  if (instance) instance->node().SetPosition(instance->node().position() + offset);
}

void CameraPuzzle::SetSize(float size) {
  if (instance) instance->camera()->orthographicSize = size;
}

}  // namespace game
