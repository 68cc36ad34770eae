// The areas of the menu scene, each in a file of its own, and the parts of the scene that they build on.
#pragma once

#include "core/prelude.hpp"
#include "ui/frame/screen_frame.hpp"
#include "ui/theme/buttons.hpp"

namespace game {

class HeaderControls;
class Loader;
class Upgrades_Manager;
class ViewSystem;

struct MenuScene {
  ScreenFrame frame;
  Ref<HeaderControls> header;
  Ref<ViewSystem> views;
  // Its `tempMenuPanelsController` wants to know of every panel.
  Ref<Loader> loader;
  Ref<Upgrades_Manager> upgrades;
  // The page that slides in behind the shop's tab.
  Ref<Node> shopPage;
  // Guarded buttons, with their actions bound.
  theme::ButtonView playButton;
  theme::ButtonView upgradeButton;
};

// The location, its upgrades, the map, the settings and the footer. Sets the members from `loader` on.
void AddMenuLocation(MenuScene& scene);
// The coin, heart and gem counters (the stars are the location's), the refill panels and the play button's need of a
// heart.
void AddMenuEconomy(const MenuScene& scene);
void AddMenuShop(const MenuScene& scene);
// Tooltips, hints and the upgrade tutorial's hold on the play button.
void AddMenuTutorial(const MenuScene& scene);
void AddMenuTools(const MenuScene& scene);

}  // namespace game
