/*
 * Builds the menu in a fixed order: frame, views and header, then the location, whose loader,
 * upgrades and buttons the later areas use.
 */
#include "scenes/menu/menu_scene.hpp"

#include "scenes/menu/menu_areas.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/frame/view_system.hpp"

namespace game {

void BuildMenuScene() {
  MenuScene scene;
  scene.frame = BuildScreenFrame();
  scene.views = BuildViewSystem(*scene.frame.hud);
  scene.header = BuildTopBar(*scene.frame.hud);

  AddMenuLocation(scene);
  AddMenuEconomy(scene);
  AddMenuShop(scene);
  AddMenuTutorial(scene);
  AddMenuTools(scene);
}

}  // namespace game
