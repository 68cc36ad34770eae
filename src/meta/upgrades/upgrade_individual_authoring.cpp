// The part of `Upgrade_Individual_Module` that places a dot and aims a close-up by hand.
#include "engine/scene/input.hpp"
#include "engine/widgets/canvas.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/upgrades/upgrade_dot.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"

namespace game {

namespace {

// Keeps the dot in sight above the pointer.
constexpr Vec2 kDragLift{0, 30};

}  // namespace

void Upgrade_Individual_Module::Start_Creation_Of_Dot() {
  if (std::exchange(_isDraggingDot, true)) return;
  dedicated_dot->node().Destroy();
  Create_Dot_Object();
  Recheck_Item_Ui_State();
  dedicated_dot->node().SetActive(true);
}

void Upgrade_Individual_Module::OnLateUpdate() {
  if (!_isDraggingDot) return;
  dedicated_dot->node().SetPosition(Vec3(PixelToCanvas(input::PointerPosition()) + kDragLift, 0));
  if (!input::KeyPressed("return")) return;
  _isDraggingDot = false;
  Save_New_Dot_Data();
}

void Upgrade_Individual_Module::Save_New_Dot_Data() { upgrade_data.dot_pos = Vec2(dedicated_dot->node().position()); }

void Upgrade_Individual_Module::Save_New_Camera_Data() {
  const Camera_Controller& camera = *Camera_Controller::Instance;
  upgrade_data.rotUpgr = ToEuler(camera.node().localRotation());
  upgrade_data.fovUpgr = camera.CurrentPose().fov;
}

}  // namespace game
