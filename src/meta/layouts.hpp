// The parts of the home screen that the menu scene places.
#pragma once

#include "core/prelude.hpp"
#include "ui/theme/buttons.hpp"

namespace game {

class Camera_Controller;
class Customization_Manager;
class Loader;
class Upgrades_Manager;

inline constexpr float kHomeFooterHeight = 230;

// The camera, under its rig and the pivot that swipes turn.
Ref<Camera_Controller> BuildLocationCamera();

// These fill in the parts of the manager that they build.
void BuildUpgradesPanel(Node& panels, Upgrades_Manager& manager);
void BuildUpgradesPage(Node& page, Upgrades_Manager& manager);
void BuildLocationProgress(Node& headerElement, Upgrades_Manager& manager);
void BuildEyeButtons(Node& hud, Upgrades_Manager& manager);

struct HomeButtons {
  theme::ButtonView play;
  theme::ButtonView upgrade;
};
// The tabs and the buttons above them, for normal play and for a preview.
HomeButtons BuildHomeFooter(Node& hud, Loader& loader, Upgrades_Manager& manager);

Ref<Customization_Manager> BuildCustomizationPanel(Node& panels);

}  // namespace game
