/*
 * Runs a second camera that hangs under the main one and redraws a chosen depth range. On picks
 * the clipping planes for a state and may open the dimming overlay; Off forgets the state and
 * returns the camera to rest. The planes decide what is drawn again, so they are set before the
 * camera is enabled.
 */
#include "tutorial/hints/camera_overlay.hpp"

#include "engine/render/camera.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/theme/order.hpp"

namespace game {
namespace {

// The belt lies between the two near planes.
constexpr float kNearWithBelt = 0.3f;
constexpr float kNearWithoutBelt = 30;
constexpr float kFarOfBelt = 1000;
constexpr float kFar = 1500;

class FollowZoom final : public Component {
 public:
  FollowZoom(Ref<Camera> own, Ref<Camera> followed) : _own(own), _followed(followed) {}

 private:
  // The node already moves with its parent, the main camera, but the zoom is a camera field and
  // has to be copied each frame.
  void OnLateUpdate() override { _own->orthographicSize = _followed->orthographicSize; }

  Ref<Camera> _own;
  Ref<Camera> _followed;
};

}  // namespace

void CameraOverlay::OnCreate() {
  Instance = this;
  SetToDefault();
}

void CameraOverlay::On(OverlayObj state) {
  if (state == OverlayObj::NONE) return;
  // Recorded before the enabled check, so the wanted state is known even while the overlay camera
  // is barred.
  currentState = state;
  if (!isCamOverlayEnabled) return;
  // PUZZLE draws from 30 to 1500 and skips the belt, BELT from 0.3 to 1000, and ALL from 0.3 to
  // 1500.
  cam->nearPlane = state == OverlayObj::PUZZLE ? kNearWithoutBelt : kNearWithBelt;
  cam->farPlane = state == OverlayObj::BELT ? kFarOfBelt : kFar;
  cam->SetEnabled(true);
  if (!TutorialMaster::IsBoosterTutorial() || MaskedOverlay::CanEnableOverlay()) Overlay::OPEN(OverlayType::DEFAULT);
}

void CameraOverlay::Off() {
  currentState = OverlayObj::NONE;
  SetToDefault();
}

void CameraOverlay::SetToDefault() {
  cam->SetEnabled(false);
  cam->nearPlane = kNearWithoutBelt;
  cam->farPlane = kFar;
}

Ref<Camera> BuildFollowingCamera(Ref<Camera> mainCam, std::string name, int order) {
  Node& node = mainCam->node().AddChild(std::move(name));
  const auto camera = node.Add<Camera>();
  camera->order = order;
  camera->farPlane = kFar;
  node.Add<FollowZoom>(camera, mainCam);
  return camera;
}

Ref<CameraOverlay> BuildCameraOverlay(Ref<Camera> mainCam) {
  const auto camera = BuildFollowingCamera(mainCam, "overlay_camera", order::kOverlayCamera);
  return camera->node().Add<CameraOverlay>(camera);
}

}  // namespace game
