/*
 * Launches the move to the next location and fills the dialog that announces it. The dialog
 * receives this model along with the UI controller that opened it. Exchange figures are worked out
 * from the wallet and settings on each call, so no result is kept here.
 */
#include "meta/locations/locations_model.hpp"

#include <limits>

#include "economy/wallet/i_resources_model.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_unlocked_dialog.hpp"
#include "meta/locations/start_new_location_settings.hpp"
#include "monetisation/store/store_data.hpp"

namespace game {

LocationsModel::LocationsModel(IResourcesModel& resources, IStoreData& store,
                               const game::StartNewLocationSettings& settings, const UIEntitiesCollection& entities)
    : _resources(resources), _store(store), _settings(settings), _ui(entities) {}

void LocationsModel::StartNewLocation() {
  _store.ResetPurchasesCountOnLastLocation();
  Loader::instance->Close_Transition_Anim_Progress();
}

// Without a next location the dialog still opens, with an empty picture and an empty name.
void LocationsModel::ShowLocationUnlockedDialog() {
  if (!Loader::instance) return;
  const LocationData* next = Loader::instance->GetNextLocationData();
  _ui.ShowLocationUnlockedDialog()->Init(_ui, *this, next ? Picture(next->locationIcon) : Picture(),
                                         next ? next->locationVisualName : "");
}

// The clamp comes before the cast because converting an out-of-range float to int is undefined. At
// the default rate of 3 a balance of 50 gives 150; a fraction is cut towards zero.
int LocationsModel::GetResourcesExchangeResultValue() const {
  const float value = static_cast<float>(_resources.Get(_settings.resourceToExchange)) * _settings.exchangeRate;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool LocationsModel::IsLocationLast() const { return Loader::instance->IsLocationLast(); }

}  // namespace game
