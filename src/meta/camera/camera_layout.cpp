/*
 * Builds the chain of nodes under the menu camera and puts the components on it that move each
 * level.
 */
#include "engine/render/camera.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/camera/camera_rotation_controller.hpp"
#include "meta/layouts.hpp"
#include "ui/input/swipe_controller.hpp"
#include "ui/theme/order.hpp"

namespace game {

Ref<Camera_Controller> BuildLocationCamera() {
  Node& pivot = Node::Create("camera_pivot");
  // The depth and order matter: swipes turn the pivot, its first child cancels the pivot's offset,
  // views move the camera's parent, and close-ups turn the camera itself.
  Node& eye = pivot.AddChild("origin").AddChild("rig").AddChild("camera");

  const auto camera = eye.Add<Camera>();
  camera->orthographic = false;
  camera->nearPlane = 1;
  camera->farPlane = 400;
  camera->order = order::kMainCamera;
  camera->background = LocationStaging{}.sky;
  Camera::main = camera;

  const auto controller = eye.Add<Camera_Controller>();
  controller->cameraRotationController = pivot.Add<CameraRotationController>(pivot.Add<SwipeController>());
  return controller;
}

}  // namespace game
