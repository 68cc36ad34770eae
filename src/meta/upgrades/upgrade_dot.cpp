/*
 * Ties a marker to one prop and takes the player from it to customisation in two steps: a press
 * starts the camera's zoom, and the selection that follows hides the dots and opens the panel. A
 * dot starts hidden and is placed afresh each time it appears.
 */
#include "meta/upgrades/upgrade_dot.hpp"

#include "meta/camera/camera_controller.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {

namespace {

constexpr float kPopTime = 0.25f;

}  // namespace

void Upgrade_Dot::Attach(Upgrade_Individual_Module& prop) {
  assigned_item = prop;
  node().name = "dot_" + std::to_string(prop.upgrade_data.upgrade_id);
  node().SetActive(false);
}

void Upgrade_Dot::Attach_Dot() {
  Camera_Controller::Instance->is_dot_customize = true;
  Camera_Controller::Instance->Start_Zoom_Customization_Sequence(assigned_item);
}

void Upgrade_Dot::On_Dot_Select() {
  Upgrades_Manager::Instance->Hide_All_Dots();
  Customization_Manager::Instance->Open(*this);
}

void Upgrade_Dot::Appear() {
  // The dot is moved to its place while still hidden, so that the pop starts there.
  assigned_item->Inject_Dot_Data();
  node().SetActive(true);
  CommonAnimations::PopIn(node(), 0, kPopTime);
}

void Upgrade_Dot::ShowCustomised(bool customised) {
  active_sprite->SetActive(!customised);
  inactive_Sprite->SetActive(customised);
}

void Upgrade_Dot::ShowStars(int count) {
  // Stars are only ever switched on here, so they must start out hidden.
  for (int i = 0; i < count; ++i) GetStar(i)->SetActive(true);
}

}  // namespace game
