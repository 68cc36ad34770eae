/*
 * Lets horizontal swipes turn the home view between two borders and brings it back to rest
 * afterwards. A swipe sets the pivot's rotation and restarts the centring, which the update
 * advances once no touch remains. In other views and during the cutscene swipes are ignored and
 * the pivot settles by itself. Init has to supply the camera controller and the borders before
 * swipes count.
 */
#include "meta/camera/camera_rotation_controller.hpp"

#include <cmath>
#include <fmt/format.h>

#include "core/logger.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/input.hpp"
#include "meta/camera/camera_controller.hpp"
#include "ui/input/swipe_controller.hpp"

namespace game {

namespace {

// Swipes are scaled to this width, so the same pixel distance counts double on a screen 621 wide.
constexpr float kReferenceScreenWidth = 1242;
constexpr float kCenteringSpeed = 0.4f;
constexpr std::initializer_list<ViewTransitionTypes> AvailableViewTransitionTypes{ViewTransitionTypes::HOME,
                                                                                  ViewTransitionTypes::PREVIEW_HOME};
// Of the way back, per frame.
constexpr float kSettleShare = 0.2f;

// Degrees from 0 to 180. A quaternion and its negative are the same rotation, so the absolute w
// picks the shorter way round.
float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::inverse(a) * b;
  return 2 * glm::degrees(std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace

void CameraRotationController::Init(Camera_Controller& cameraController, const LocationStaging& staging) {
  _cameraController = cameraController;
  _leftRotationBorder = FromEuler(staging.leftCameraBorderRotation);
  _rightRotationBorder = FromEuler(staging.rightCameraBorderRotation);
  _inputSpeedMultiplier = staging.cameraRotationSpeed;
  node().SetLocalPosition(staging.swipePivot);
  // Undoes the pivot's offset, so at rest the camera stands where its pose says, while a turn goes
  // around swipePivot.
  node().child(0).SetLocalPosition(-staging.swipePivot);
}

void CameraRotationController::OnEnable() { _swipeController->Swiped.Add(this, &CameraRotationController::OnSwipe); }

void CameraRotationController::OnDisable() { _swipeController->Swiped.Remove(this); }

bool CameraRotationController::TakesSwipes() const {
  return _cameraController && !_isCutsceneActive &&
         _cameraController->CheckIfInSpecificPanel(AvailableViewTransitionTypes);
}

void CameraRotationController::OnSwipe(Direction swipeDirection, float value) {
  if (!TakesSwipes() || swipeDirection == Direction::Up || swipeDirection == Direction::Down) return;
  // A swipe to the right travels from the right border to the left one, and a swipe to the left
  // goes the other way.
  const Quat from = swipeDirection == Direction::Right ? _rightRotationBorder : _leftRotationBorder;
  const Quat to = swipeDirection == Direction::Right ? _leftRotationBorder : _rightRotationBorder;
  const float angleFrom = AngleBetween(node().localRotation(), from);
  const float maxAngle = AngleBetween(from, to);
  const float remaining = maxAngle - angleFrom;
  // Up to a degree past the border passes without a log; the step below treats a negative
  // remainder as zero.
  if (remaining < -1)
    Logger::Error(fmt::format("CameraRotationController.OnSwipe(): remainingAngle < 0: {}", remaining));

  float t = 1;
  if (maxAngle > 0) {
    // The root shortens the steps as the border comes near.
    const float step = kReferenceScreenWidth / screen::Size().x * std::abs(value) * clocks::Delta() *
                       _inputSpeedMultiplier * std::sqrt(std::max(remaining, 0.0f));
    // Turns the angle into a share of the arc: with borders 40 degrees apart, 10 already covered
    // and a step of 2, t is 12 / 40 = 0.3. The clamp stops at the border.
    t = Clamp01((angleFrom + step) / maxAngle);
  } else {
    Logger::Error(
        "CameraRotationController.OnSwipe: maxAngle is 0, devision on zero. Probably, location has no settings for "
        "camera rotation.");
  }
  _centringStartRotation = glm::slerp(from, to, t);
  _centringTime = 0;
  node().SetLocalRotation(_centringStartRotation);
}

void CameraRotationController::OnUpdate() {
  // The other views' dots and close-ups count on a pivot at rest.
  if (!TakesSwipes()) {
    // Each frame covers a fifth of what is left: 10 degrees off becomes 8, then 6.4.
    _centringStartRotation = glm::slerp(node().localRotation(), _initialRotation, kSettleShare);
    _centringTime = 0;
    node().SetLocalRotation(_centringStartRotation);
    return;
  }
  if (!input::Touches().empty()) {
    // A finger on the screen holds the pivot still and keeps moving the start of the centring
    // here, so the return begins from the place of release.
    _centringStartRotation = node().localRotation();
    _centringTime = 0;
    return;
  }
  if (node().localRotation() == _initialRotation) return;
  node().SetLocalRotation(glm::slerp(_centringStartRotation, _initialRotation, Clamp01(_centringTime)));
  // _centringTime is a share of the way, not seconds. It grows with the angle still left, so the
  // return slows near rest: at 10 degrees and a frame of 0.02 seconds it gains 0.08.
  _centringTime += AngleBetween(node().localRotation(), _initialRotation) * clocks::Delta() * kCenteringSpeed;
}

}  // namespace game
