// The composition root: builds every model, owns it for the run, ticks it and tells it of leaving and returning.
#pragma once

#include <memory>

#include "core/prelude.hpp"
#include "core/singleton_component.hpp"

namespace game {

class AdsModel;
class AnalyticsModel;
class BoostersModel;
class Data;
class IBackpackReminderModel;
class IData;
class IHeartsModel;
class IInputModel;
class ILoadingModel;
class ILocationsModel;
class IPerksCore;
class IPerksPanelRemindersModel;
class IPuzzleModel;
class IServerModel;
class IStoreModel;
class ITilesModificationModel;
class IUpgradesModel;
class IUserSettingsModel;
class IVIPModel;
class PendingResourceModel;
class PlaySessionModel;
class ProgressionRewardsModel;
class PuzzleMechanicsCore;
class RateAppModel;
class ScenesSystem;
class Settings;
class TimeModel;

// An accessor throws while its model is not built.
class Game final : public SingletonComponent<Game> {
 public:
  static constexpr char kTypeName[] = "Game";

  // The boot waits while the consent screen, if there is one, is active.
  explicit Game(Ref<Node> gdprUI = {});
  ~Game() override;

  // The root exists and has built every model.
  static bool IsReady() { return IsInstanceAlive() && Instance()->IsInitialized(); }
  bool IsInitialized() const { return _isInitialized; }
  // For code that also runs during the boot.
  bool HasClock() const;
  bool HasSettings() const;
  bool HasData() const;
  Event<> Initialized;

  // From the root's creation.
  game::ScenesSystem& ScenesSystem() const;
  IServerModel& ServerModel() const;
  game::TimeModel& TimeModel() const;
  ILoadingModel& LoadingModel() const;

  // From just before the first scene activates.
  game::Settings& Settings() const;
  IData& Data() const;
  game::Data& EditableData() const;
  IInputModel& InputModel() const;
  game::PlaySessionModel& PlaySessionModel() const;
  IHeartsModel& HeartsModel() const;
  IUserSettingsModel& UserSettingsModel() const;
  IVIPModel& VIPModel() const;
  IPerksCore& PerksCore() const;
  game::PuzzleMechanicsCore& PuzzleMechanicsCore() const;
  game::PuzzleMechanicsCore& PuzzleMechanicsMasterMode() const;
  ITilesModificationModel& TilesModificationModel() const;
  IBackpackReminderModel& BackpackReminderModel() const;
  IPerksPanelRemindersModel& PerksPanelRemindersModel() const;
  ILocationsModel& LocationsModel() const;
  IPuzzleModel& PuzzleModel() const;
  game::BoostersModel& BoostersModel() const;
  AdsModel& AdsControl() const;
  game::AnalyticsModel& AnalyticsModel() const;
  game::PendingResourceModel& PendingResourceModel() const;
  IUpgradesModel& UpgradesModel() const;
  game::RateAppModel& RateAppModel() const;
  game::ProgressionRewardsModel& ProgressionRewardsModel() const;
  IStoreModel& StoreModel() const;

 private:
  struct Models;

  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void InitializeGame();
  void InitializeDebugPanels();
  void OnStoreInitialized();

  Ref<Node> _gdprUI;
  std::unique_ptr<Models> _models;
  bool _isInitialized = false;
};

}  // namespace game
