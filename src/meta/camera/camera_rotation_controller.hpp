// Lets a sideways swipe turn the home view between two borders, and springs back when the finger lifts.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Camera_Controller;
enum class Direction;
struct LocationStaging;
class SwipeController;

// Sits on the pivot, whose one child keeps the camera's rig in world space.
class CameraRotationController : public Component {
 public:
  explicit CameraRotationController(Ref<SwipeController> swipes) : _swipeController(swipes) {}

  void Init(Camera_Controller& cameraController, const LocationStaging& staging);
  void SetCutsceneState(bool active) { _isCutsceneActive = active; }
  void OnSwipe(Direction swipeDirection, float value);

 private:
  void OnCreate() override { _initialRotation = node().localRotation(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool TakesSwipes() const;

  Ref<SwipeController> _swipeController;
  Ref<Camera_Controller> _cameraController;
  Quat _leftRotationBorder = kNoRotation;
  Quat _rightRotationBorder = kNoRotation;
  float _inputSpeedMultiplier = 0;
  Quat _initialRotation = kNoRotation;
  Quat _centringStartRotation = kNoRotation;
  float _centringTime = 0;
  bool _isCutsceneActive = false;
};

}  // namespace game
