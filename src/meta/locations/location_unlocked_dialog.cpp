/*
 * Fills the dialog for one of two cases, a next location to start or the end of the list, and
 * passes the player's choice on. `Init` has to run before the buttons are used, as it supplies the
 * controller and the model that they call.
 */
#include "meta/locations/location_unlocked_dialog.hpp"

#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/flights/pending_resource_model.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "meta/locations/locations_model.hpp"
#include "meta/locations/start_new_location_settings.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {

void LocationUnlockedDialog::Init(LocationsTempUIController& uiController, ILocationsModel& locationsModel,
                                  Picture locationIcon, const std::string& locationName) {
  _uiController = uiController;
  _locationsModel = locationsModel;
  const bool last = locationsModel.IsLocationLast();
  if (!last && (locationName.empty() || !locationIcon)) {
    // Only logged: the dialog still opens, with whatever name and icon it was given.
    Logger::Error("Location is not last, but location icon or (and) location name is null");
  }

  _parts.name->SetText(last ? locationsModel.StartNewLocationSettings().lastLocationTitle : locationName);
  _parts.icon->picture = last ? _parts.lockedLocation : locationIcon;
  _parts.description->SetText(last ? "NEXT LOCATION COMING SOON" : "NEXT LOCATION UNLOCKED");
  _parts.lock->SetActive(last);
  _parts.startNewLocationButton->SetActive(!last);
  StartAnimation();
}

void LocationUnlockedDialog::StartAnimation() {
  CommonAnimations::PopInOneByOne(_parts.popIn);
  CommonAnimations::PopIn(*_parts.startNewLocationButton, 2 * UIAnimationSettings::kStagger);
}

void LocationUnlockedDialog::OnCloseButtonClick() { _uiController->HideLocationUnlockedDialog(); }

void LocationUnlockedDialog::OnStartNewLocationButtonClick() {
  // Ends the pending resources of this placement before the dialog goes and the new location
  // starts.
  Game::Instance()->PendingResourceModel().TerminateAt(PendingResourcePlacement::LocationUnlock);
  OnFlightComplete();
}

void LocationUnlockedDialog::OnFlightComplete() {
  _uiController->HideLocationUnlockedDialog();
  _locationsModel->StartNewLocation();
}

void LocationUnlockedDialog::OnEnable() {
  GameAnalytics::TrackScreenDisplay(ScreenType::NEW_LOCATION);
  isActive = true;
}

void LocationUnlockedDialog::OnDisable() {
  isActive = false;
  // The play and task buttons come back however the dialog was closed, provided the manager still
  // exists.
  if (Upgrades_Manager::Instance) Upgrades_Manager::Instance->buttons_play_and_tasks->SetActive(true);
}

}  // namespace game
