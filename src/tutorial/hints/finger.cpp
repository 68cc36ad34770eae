/*
 * Moves, fades and swaps the poses of the two hands, one in the world and one on a canvas that
 * mirrors itself near the edges.
 */
#include "tutorial/hints/finger.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/widgets/canvas.hpp"

namespace game {

void FingerReference::ShowPose(bool pressed) const {
  on->SetActive(pressed);
  off->SetActive(!pressed);
}

void FingerReference::HidePoses() const {
  on->SetActive(false);
  off->SetActive(false);
}

void Finger::Place(Vec3 point, Vec3 offset) const { reference.finger->SetPosition(point + offset); }

void Finger::SetAlpha(float alpha) const {
  // Both poses get the alpha, so a change of pose in mid-fade does not jump.
  reference.spriteRenderOn->color.a = alpha;
  reference.spriteRenderOff->color.a = alpha;
}

void FingerUI::Place(Vec3 point, Vec3 offset) const {
  constexpr float kMirrorFrom = 330;
  // How far the hand reaches below its tip, tilt and pressed pose included.
  constexpr float kHandReach = 260;
  const bool nearBottom = point.y < kHandReach - CanvasSize().y / 2;
  // The offset is mirrored along with the hand. For x 300 and offset 40, 340 exceeds 330, so the
  // hand flips and lands at 260. On a canvas 1920 high, the vertical flip starts below y = -700.
  const Vec3 side{point.x + offset.x > kMirrorFrom ? -1 : 1, nearBottom ? -1 : 1, 1};
  reference.finger->SetPosition(Vec3(point.x, point.y, 0) + offset * side);
  reference.finger->SetLocalScale(side);
}

void FingerUI::SetAlpha(float alpha) const { reference.canvasGr->alpha = alpha; }

}  // namespace game
