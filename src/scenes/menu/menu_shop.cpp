/*
 * Builds the shop for the map and appends its content to the panel list that AddMenuLocation has
 * already assigned.
 */
#include "meta/loader.hpp"
#include "monetisation/layouts.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "scenes/menu/menu_areas.hpp"
#include "ui/panels/temp_menu_panels_controller.hpp"

namespace game {

void AddMenuShop(const MenuScene& scene) {
  const auto shop = BuildShop(ShopPlace::Map);
  scene.loader->tempMenuPanelsController->_panels.push_back(shop->content());
}

}  // namespace game
