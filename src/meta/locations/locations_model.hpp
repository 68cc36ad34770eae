// Moving on from a finished location: the dialog that offers the next one, and what starting it involves.
#pragma once

#include "core/prelude.hpp"
#include "meta/locations/locations_temp_ui_controller.hpp"

namespace game {

class IResourcesModel;
class IStoreData;
struct StartNewLocationSettings;

class ILocationsModel {
 public:
  virtual ~ILocationsModel() = default;
  // The method shares its name with the struct, so the return type needs the game:: qualifier:
  // inside the class the plain name finds the method.
  virtual const game::StartNewLocationSettings& StartNewLocationSettings() const = 0;
  virtual void StartNewLocation() = 0;
  virtual void ShowLocationUnlockedDialog() = 0;
  // Values the whole balance of resourceToExchange at the configured rate; asking spends nothing.
  virtual int GetResourcesExchangeResultValue() const = 0;
  virtual bool IsLocationLast() const = 0;
};

// Resources, store and settings are held by reference and must outlive the model. The UI
// controller is a member, but it too refers to the entities passed to the constructor.
class LocationsModel final : public Object, public ILocationsModel {
 public:
  LocationsModel(IResourcesModel& resources, IStoreData& store, const game::StartNewLocationSettings& settings,
                 const UIEntitiesCollection& entities);

  const game::StartNewLocationSettings& StartNewLocationSettings() const override { return _settings; }
  void StartNewLocation() override;
  void ShowLocationUnlockedDialog() override;
  int GetResourcesExchangeResultValue() const override;
  bool IsLocationLast() const override;

 private:
  IResourcesModel& _resources;
  IStoreData& _store;
  const game::StartNewLocationSettings& _settings;
  LocationsTempUIController _ui;
};

}  // namespace game
