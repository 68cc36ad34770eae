/*
 * Lays a refill panel over the map and later brings back what it covered. Two flags hold what is
 * owed: RestoreMapPanel spends them, and HandOverTo moves them to another screen, which then does
 * the restoring.
 */
#include "economy/refills/map_refill_panel.hpp"

#include "core/game.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/locations/locations_model.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

void ShowPlayAndTasks(bool shown) {
  if (Upgrades_Manager::Instance) Upgrades_Manager::Instance->buttons_play_and_tasks->SetActive(shown);
}

void ShowCustomization(bool shown) {
  if (Customization_Manager::Instance) Customization_Manager::Instance->holder_obj->SetActive(shown);
}

}  // namespace

void MapStandIn::HandOverTo(MapStandIn& next) {
  // The exchange clears the flags on this side, so hiding this screen afterwards brings no map
  // panel back a second time.
  next.reenable_customize = std::exchange(reenable_customize, false);
  next.reenable_upgrade = std::exchange(reenable_upgrade, false);
}

bool MapStandIn::RestoreMapPanel() {
  // Customization goes before upgrades, and the flag is cleared as it is read, so one request
  // restores one panel.
  if (std::exchange(reenable_customize, false)) {
    ShowCustomization(true);
    return true;
  }
  if (!std::exchange(reenable_upgrade, false)) {
    ShowPlayAndTasks(true);
    return false;
  }
  // A completed location shows its unlocked dialog in place of the upgrade panel.
  if (Location_Progress_Bar::IsLevelCompleted) {
    Game::Instance()->LocationsModel().ShowLocationUnlockedDialog();
  } else {
    Upgrades_Manager::Instance->upgr_panel->Appear();
  }
  return true;
}

void MapRefillPanel::ShowOverMap() {
  // The customization holder is hidden just when the flag promises its return in RestoreMapPanel.
  if (reenable_customize) ShowCustomization(false);
  node().SetActive(true);
  CommonAnimations::PopInOneByOne(popIn);
  ShowPlayAndTasks(false);
}

void MapRefillPanel::Hide() {
  node().SetActive(false);
  RestoreMapPanel();
}

}  // namespace game
