// The layout surface's orbiting camera: a pivot that travels, turns and tilts, and an arm that zooms.
#pragma once

#include "core/prelude.hpp"

namespace engine {
class Slider;
}

namespace game {

class Camera_Pan : public Component {
 public:
  struct Parts {
    Ref<Camera> camera;
    // The middle of the grid, at the current layer's height.
    Ref<Node> target;
    Ref<Node> root;
    Ref<Node> angle_h;
    Ref<Node> angle_v;
    Ref<Node> arm;
    Ref<Slider> scrollbar_zoom;
    Ref<Slider> scrollbar_angle;
    Ref<Slider> scrollbar_angle_h;
  };
  explicit Camera_Pan(const Parts& parts) : _parts(parts) {}

  void Default();
  // From underneath, where a tile with nothing below it shows.
  void Out();
  void ChangeZoom(float distance);
  void ChangeHorizontalAngle(float degrees);
  void ChangeVerticalAngle(int degrees);
  void Translate(Vec3 point);
  // Moves the yaw bar without turning the camera.
  void ScrollBarPos(float degrees);
  void TranslateDeltaOrigin();
  void TranslateDelta();
  void CameraOrthoMode();
  void CameraPerspMode();

 private:
  void OnCreate() override;
  void OnEnable() override { Default(); }
  void OnUpdate() override;
  void OnLayerChange(int /*layer*/) { Translate(_parts.target->position()); }
  void ScrollbarCallback(float value);
  void ScrollbarAngleCallback(float value);
  void ScrollbarAngleHorizontalCallback(float value);
  void TakeView(int pitch);
  // So that the grid is as wide as the window.
  void ZoomToFit();

  Parts _parts;
  Vec2 _translateDeltaOrigin{0};
};

}  // namespace game
