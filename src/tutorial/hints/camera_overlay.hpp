// A second camera that draws the belt, the board or both again, bright, above the dimming overlay.
#pragma once

#include "core/prelude.hpp"

namespace game {

class CameraOverlay final : public Component {
 public:
  enum class OverlayObj { NONE, BELT, PUZZLE, ALL };

  static inline Ref<CameraOverlay> Instance;
  // Cleared while a panel needs the whole screen.
  static inline Global<bool> isCamOverlayEnabled{true};

  explicit CameraOverlay(Ref<Camera> overlayCamera) : cam(overlayCamera) {}

  void On(OverlayObj state);
  void Off();
  // Switches the camera off but remembers the state.
  void SetToDefault();

  OverlayObj currentState = OverlayObj::NONE;

 private:
  void OnCreate() override;

  Ref<Camera> cam;
};

// A camera that sees what the main one sees, at another drawing order.
Ref<Camera> BuildFollowingCamera(Ref<Camera> mainCam, std::string name, int order);
Ref<CameraOverlay> BuildCameraOverlay(Ref<Camera> mainCam);

}  // namespace game
