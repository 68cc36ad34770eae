// What the level's end needs to know of the upgrades, and the advert that pays for a prop's third option.
#pragma once

#include "core/prelude.hpp"

namespace game {

struct EndLevelSettings;
class IResourcesModel;
class IUserProfile;

class IUpgradesModel {
 public:
  virtual ~IUpgradesModel() = default;

  // Whether the advert was watched.
  Event<bool> AdCallbackReceived;

  virtual void SetPriceOfMostExpenciveAvailableItem(int price) = 0;
  virtual void SetPriceOfCheapestAvailableItem(int price) = 0;
  virtual bool IsCheapestAvailableItemAffordable() const = 0;
  virtual bool CanGoToNextPuzzle() const = 0;
  virtual bool IsUpgradeTutorial() const = 0;
  virtual bool IsUpgradeTutorialCompleted() const = 0;
  virtual bool ForceUserToGoNextPuzzle() const = 0;
  virtual void TryUnlockCustomizationWithRewardedAd() = 0;
};

class UpgradesModel final : public Object, public IUpgradesModel {
 public:
  UpgradesModel(IResourcesModel& resources, const EndLevelSettings& settings, IUserProfile& profile)
      : _resources(resources), _settings(settings), _profile(profile) {}

  void SetPriceOfMostExpenciveAvailableItem(int price) override { _priceOfMostExpenciveAvailableItem = price; }
  void SetPriceOfCheapestAvailableItem(int price) override { _priceOfCheapestAvailableItem = price; }
  bool IsCheapestAvailableItemAffordable() const override;
  bool IsMostExpenciveAvailableItemAffordable() const;
  bool CanGoToNextPuzzle() const override;
  bool IsUpgradeTutorial() const override;
  bool IsUpgradeTutorialCompleted() const override;
  bool ForceUserToGoNextPuzzle() const override;
  void TryUnlockCustomizationWithRewardedAd() override;

 private:
  IResourcesModel& _resources;
  const EndLevelSettings& _settings;
  IUserProfile& _profile;
  // Until the home screen has priced the tasks, a visit there counts as worth it but is never forced.
  int _priceOfCheapestAvailableItem = 0;
  int _priceOfMostExpenciveAvailableItem = 0;
};

}  // namespace game
