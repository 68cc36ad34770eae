/*
 * Builds the part of the menu around the location: its camera and loader, the upgrades manager,
 * the five view pages, the page dimming, the footer and the upgrade panels. The loader and the
 * manager are made first, because the pages, buttons and panels that follow are wired to them. The
 * loader, the manager, the shop page and two buttons are left in the scene for later areas.
 */
#include "meta/camera/camera_controller.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/layouts.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/map/home_pages.hpp"
#include "meta/map/map_visual_controller.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "scenes/menu/menu_areas.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/frame/transition.hpp"
#include "ui/frame/view_system.hpp"
#include "ui/panels/temp_menu_panels_controller.hpp"
#include "ui/settings/settings_screen.hpp"
#include "ui/theme/theme.hpp"

namespace game {

namespace {

using enum ViewTransitionTypes;
using enum ViewPanelAppearType;

Ref<Loader> AddLoader(const ScreenFrame& frame) {
  Node& root = Node::Create("location");
  const auto loader = root.Add<Loader>();
  loader->location_spawn_parent = root;
  loader->Inject_Transition_Data(*frame.curtain);
  loader->canvas_UI_SafeArea = frame.dialogs;
  loader->fullScreenCanvasRoot = frame.dialogs;
  loader->tempMenuPanelsController = root.Add<TempMenuPanelsController>();
  return loader;
}

void AddPageDimming(Node& hud, Camera_Controller& camera) {
  Node& root = AddRect(hud, "dimming");
  // The header is already in the HUD by now, so the dimming has to be moved ahead of it in the
  // child order.
  root.MoveToFirst();
  const auto addOverlay = [&root](std::string name) {
    const auto overlay = AddImage(root, std::move(name), place::Fill({.top = -200}), {}, theme::kNight);
    overlay->node().SetActive(false);
    return overlay;
  };
  const auto dimming = root.Add<Scroll_Overlay_Manager>(addOverlay("settings"), addOverlay("map"));
  // Reacts when a transition starts, not when it ends. SETTINGS and LOCATIONS each centre their
  // own page's overlay; a move to HOME, for example, takes the other branch and calls
  // On_Selecting.
  camera.onViewTransitionStart.Bind(dimming, [dimming](ViewTransitionTypes view) {
    if (view == SETTINGS || view == LOCATIONS) {
      dimming->On_Center(view == SETTINGS ? Scroll_Overlay_Manager::kSettingsPage : Scroll_Overlay_Manager::kMapPage);
    } else {
      dimming->On_Selecting();
    }
  });
}

}  // namespace

void AddMenuLocation(MenuScene& scene) {
  const auto camera = BuildLocationCamera();
  scene.loader = AddLoader(scene.frame);

  Node& root = Node::Create("upgrades");
  scene.upgrades = root.Add<Upgrades_Manager>();
  Upgrades_Manager& upgrades = *scene.upgrades;
  upgrades.locationProgressBar = root.Add<Location_Progress_Bar>();
  upgrades.header = scene.header->node();
  BuildLocationProgress(*scene.header->elements.at(HeaderControls::kLocationProgress), upgrades);

  Node& hud = *scene.frame.hud;
  AddPageDimming(hud, *camera);
  scene.shopPage = scene.views->AddPanel("shop_page", INAPP, LEFTCORNER);
  BuildUpgradesPage(scene.views->AddPanel("upgrades_page", UPGRADES, LEFT), upgrades);
  scene.views->AddPanel("home_page", HOME, CENTER);
  BuildMapPage(scene.views->AddPanel("map_page", LOCATIONS, RIGHT));
  BuildSettingsPage(scene.views->AddPanel("settings_page", SETTINGS, RIGHTCORNER));

  BuildEyeButtons(hud, upgrades);
  const HomeButtons buttons = BuildHomeFooter(hud, *scene.loader, upgrades);
  scene.playButton = buttons.play;
  scene.upgradeButton = buttons.upgrade;

  BuildUpgradesPanel(*scene.frame.panels, upgrades);
  const auto customization = BuildCustomizationPanel(*scene.frame.panels);
  // The assignment replaces the whole list, so it must run before the economy and shop areas
  // append their panels; run after them, it would drop what they added.
  scene.loader->tempMenuPanelsController->_panels = {upgrades.upgr_panel->node(), customization->holder_obj};
}

}  // namespace game
