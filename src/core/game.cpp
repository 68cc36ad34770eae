/*
 * Builds the game's models, hands them out by reference and passes the application's callbacks on
 * to them. Building has three stages: OnCreate makes what the loading screen needs, the loading
 * model's TransitionStarted leads to InitializeGame for the bulk, and StoreInitialized brings the
 * real VIP model. Until the second stage ends, pausing, focus and quitting are ignored and an
 * update drives only the loading. Afterwards those three callbacks each end up saving the data. An
 * accessor throws when its model has not been built yet.
 */
#include "core/game.hpp"

#include <stdexcept>

#include "board/hints/tiles_reminders_model.hpp"
#include "board/mods/tiles_modification_model.hpp"
#include "core/boot/loading_model.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/user_settings.hpp"
#include "core/time/server_model.hpp"
#include "core/time/time_model.hpp"
#include "economy/flights/pending_resource_model.hpp"
#include "economy/hearts/hearts_model.hpp"
#include "economy/progression/progression_rewards_model.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "kit/pellora.hpp"
#include "level/mechanics/puzzle_mechanics_core.hpp"
#include "level/mechanics/puzzle_model.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "meta/locations/locations_model.hpp"
#include "meta/upgrades/upgrades_model.hpp"
#include "monetisation/adverts/ads_model.hpp"
#include "monetisation/adverts/no_ads_model.hpp"
#include "monetisation/analytics/analytics_model.hpp"
#include "monetisation/analytics/play_session_model.hpp"
#include "monetisation/analytics/resources_analytics.hpp"
#include "monetisation/rating/rate_app_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/store/store_model.hpp"
#include "monetisation/vip/disabled_vip_model.hpp"
#include "monetisation/vip/vip_model.hpp"
#include "perks/boosters/boosters_model.hpp"
#include "perks/catalogue/perks_core.hpp"
#include "perks/reminders/perks_reminders_model.hpp"
#include "tools/debug/debug_puzzle.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/input/input_model.hpp"

namespace game {
namespace {

// The accessors pass __func__ as the name, so asking too early for the puzzle model reports
// "Game.PuzzleModel was asked for before it was built".
template <class Model>
Model& Built(std::optional<Model>& model, const char* name) {
  if (!model) throw std::logic_error(std::string("Game.") + name + " was asked for before it was built");
  return *model;
}

}  // namespace

// In the order of building, so that each is destroyed before those it was given.
struct Game::Models {
  // Empty until InitializeGame fills them, and declared first so that they outlast the models that
  // are given them.
  GraphicsCollection graphics;
  PrefabsCollection prefabs;
  UIEntitiesCollection uiEntities;
  TileModificationsCollection tileModifications;

  // An optional lets a model be built late yet in place, so references to it hold from then on.
  // Emplacing one a second time would destroy the object that other models still refer to.
  std::optional<game::ScenesSystem> scenes;
  std::optional<game::ServerModel> server;
  std::optional<game::TimeModel> time;
  std::optional<game::LoadingModel> loading;

  std::optional<game::Settings> settings;
  std::optional<game::Data> data;
  std::optional<game::InputModel> input;
  std::optional<game::PlaySessionModel> playSession;
  std::optional<game::HeartsModel> hearts;
  std::optional<game::UserSettingsModel> userSettings;
  // Stays alive after the real VIP model is built, because listeners may still be attached to its
  // event.
  std::optional<DisabledVIPModel> disabledVip;
  std::optional<game::PerksCore> perks;
  // Two instances of one class that differ in the context they are built with;
  // PuzzleMechanicsCore() hands out the story one.
  std::optional<game::PuzzleMechanicsCore> storyMechanics;
  std::optional<game::PuzzleMechanicsCore> masterMechanics;
  std::optional<game::TilesModificationModel> tilesModification;
  std::optional<game::BackpackReminderModel> backpackReminder;
  std::optional<game::PerksPanelRemindersModel> perksPanelReminders;
  std::optional<TilesRemindersModel> tilesReminders;
  std::optional<game::LocationsModel> locations;
  std::optional<game::PuzzleModel> puzzle;
  std::optional<game::BoostersModel> boosters;
  std::optional<AdsModel> ads;
  std::optional<game::AnalyticsModel> analytics;
  std::optional<game::PendingResourceModel> pendingResources;
  std::optional<game::UpgradesModel> upgrades;
  std::optional<game::RateAppModel> rateApp;
  std::optional<game::ProgressionRewardsModel> progressionRewards;
  // InitializeGame fills just one of these two, depending on the remote settings.
  std::optional<DisabledStoreModel> disabledStore;
  std::optional<game::StoreModel> store;

  // Empty until the store reports that it is initialized. They are declared after the store they
  // are given, and so are destroyed before it.
  std::optional<game::VIPModel> vip;
  std::optional<NoAdsModel> noAds;
};

// Builds no model yet; the GDPR node is kept for the loading model that OnCreate makes.
Game::Game(Ref<Node> gdprUI) : _gdprUI(gdprUI), _models(std::make_unique<Models>()) {}

Game::~Game() {
  // A model that is being destroyed must find the root gone rather than half there.
  Retire();
}

void Game::OnCreate() {
  SingletonComponent::OnCreate();
  SetErrorListener(this, [](const std::string& message) { Logger::LogToPellora(Logger::kErrorEvent, message); });

  Models& m = *_models;
  // Order matters: the time model is given the server model, and the loading model is given the
  // scenes.
  m.scenes.emplace();
  m.server.emplace(kit::Pellora::setup());
  m.time.emplace(*m.server);
  m.loading.emplace(*m.scenes, _gdprUI);
  // Settings and data wait for this event, so HasSettings() and HasData() answer false until
  // InitializeGame has run.
  m.loading->TransitionStarted.Add(this, &Game::InitializeGame);
}

// The order below follows what each constructor is given. Moving a model above one of its
// arguments would dereference an empty optional, so a new model belongs after its last dependency,
// here and in Models alike.
void Game::InitializeGame() {
  using Context = game::PuzzleMechanicsCore::MECHANICS_CONTEXT;
  Models& m = *_models;
  // Taken off first, so that a later transition cannot build the models again beneath those that
  // refer to them.
  m.loading->TransitionStarted.Remove(this);
  m.graphics = MakeGraphicsCollection();
  m.prefabs = MakePrefabsCollection();
  m.uiEntities = MakeUIEntitiesCollection();
  m.tileModifications = MakeTileModificationsCollection();

  const game::Settings& settings = m.settings.emplace();
  // Building Data loads the saved parts, so the wallet and profile taken from it below already
  // hold the player's values.
  game::Data& data = m.data.emplace();
  IResourcesModel& wallet = data.Resources();
  UserProfile& profile = data.ProfileEditable();
  m.input.emplace();
  m.playSession.emplace(data.PlaySessionData());
  m.hearts.emplace(settings, data, *m.scenes);
  m.userSettings.emplace(data.UserSettingsEditable());
  m.disabledVip.emplace();
  m.perks.emplace(data.PerksEditable(), wallet, *m.disabledVip);
  m.storyMechanics.emplace(Context::MECHANICS_CONTEXT_STORY);
  m.masterMechanics.emplace(Context::MECHANICS_CONTEXT_MASTER_MODE);
  m.tilesModification.emplace(m.tileModifications, m.graphics);
  m.backpackReminder.emplace(settings.BackpackReminders());
  m.perksPanelReminders.emplace(settings.PerksReminders());
  m.tilesReminders.emplace(settings.TilesReminders(), *m.input);
  m.locations.emplace(wallet, data.Store(), settings.StartNewLocation(), m.uiEntities);
  m.puzzle.emplace(data.PuzzleEditable());
  m.boosters.emplace(m.graphics, settings.Boosters());
  m.ads.emplace(profile, settings.Remote(), data.Store());
  m.analytics.emplace(data.AnalyticsEditable());
  m.pendingResources.emplace(m.graphics, wallet);
  m.upgrades.emplace(wallet, settings.EndLevel(), profile);
  m.rateApp.emplace(m.prefabs.RateAppPanel, profile, settings.RateAppSettings());
  m.progressionRewards.emplace(data.ProgressionRewardsDataEditable(), settings.ProgressionReward(),
                               m.prefabs.ClaimProgressionRewardDialog, wallet, profile);
  // Only a remote value of 1 gives the real store; 0 or any other number gives the disabled one.
  if (settings.Remote().Inapp_enabled() == 1) {
    m.store.emplace(kit::Pellora::purchases(), settings.Store(), data);
  } else {
    m.disabledStore.emplace();
  }
  // Goes through the accessor to subscribe to whichever store was just built, so it has to come
  // after the choice above.
  StoreModel().StoreInitialized.Add(this, &Game::OnStoreInitialized);
  ScenarioRunner::InjectData(profile);
  InitializeDebugPanels();

  // Only now, so that loading the saved amounts is not reported as income.
  node().Add<ResourcesAnalytics>();
  // Set after the last model is built: if a constructor throws on the way, the flag stays false
  // and the callbacks keep away from a half-built game. It is set before Initialized(), so its
  // listeners already find the game ready.
  _isInitialized = true;
  Initialized();
}

// Must run after the data is built, since EditableData() throws before that.
void Game::InitializeDebugPanels() {
  Debug_Puzzle::_userProfile = &EditableData().ProfileEditable();
  DebugPuzzleScene::InjectData(EditableData().ProfileEditable());
}

void Game::OnStoreInitialized() {
  Models& m = *_models;
  // Unsubscribes first, so that a repeated event cannot rebuild a VIP model that others already
  // refer to.
  m.store->StoreInitialized.Remove(this);
  m.vip.emplace(*m.data, *m.settings, m.uiEntities, *m.store, *m.time);
  m.perks->UpdateVIPModel(*m.vip);
  // Whoever was listening to the stand-in goes on hearing of the membership.
  m.vip->VIPStatusChanged.Add(this, [&m](bool active) { m.disabledVip->VIPStatusChanged(active); });

  StoreData& shop = m.data->StoreEditable();
  // Once the dialog has been shown or no-ads has been bought, the model is not built and `noAds`
  // stays empty.
  if (!shop.IsNoAdsDialogShown() && !shop.IsNoAdsPurchased()) {
    m.noAds.emplace(m.uiEntities, *m.store, shop, m.data->Profile(), m.settings->Remote());
  }
}

void Game::OnUpdate() {
  Models& m = *_models;
  // Comes before the check for initialization, because the loading model's transition is what
  // starts InitializeGame; behind the check, the game would wait for itself.
  if (m.loading->GetState() != LoadingProgressState::completed) m.loading->OnUpdate();
  if (!_isInitialized) return;
  Guarded([&] { VIPModel().OnUpdate(); });
  Guarded([&] { m.input->OnUpdate(); });
  Guarded([&] { m.backpackReminder->OnUpdate(); });
  Guarded([&] { m.perksPanelReminders->OnUpdate(); });
  Guarded([&] { m.tilesReminders->OnUpdate(); });
  Guarded([&] { m.tilesModification->OnUpdate(); });
  Guarded([&] { m.pendingResources->OnUpdate(); });
}

// Runs on pausing and on resuming alike. The end time is stamped before the save, so that the save
// carries the new time.
void Game::OnApplicationPause(bool paused) {
  if (!_isInitialized) return;
  _models->playSession->StampEndTime();
  _models->data->Save();
  _models->input->OnApplicationPause(paused);
}

// The hearts measure an absence from the previous end time, so they hear before it is stamped anew. Whatever goes
// wrong there, the save must still happen.
void Game::OnApplicationFocus(bool focused) {
  // Before initialization the optionals used below are still empty, and dereferencing them would
  // be undefined.
  if (!_isInitialized) return;
  _models->input->OnApplicationFocus(focused);
  Guarded([&] { _models->hearts->OnApplicationFocus(focused); });
  _models->playSession->StampEndTime();
  _models->data->Save();
}

// The save comes last, to include what the hearts and the session change on quitting. The guards
// keep a failure in either from skipping it.
void Game::OnApplicationQuit() {
  if (!_isInitialized) return;
  Guarded([&] { _models->hearts->OnApplicationQuit(); });
  Guarded([&] { _models->playSession->OnApplicationQuit(); });
  _models->data->Save();
}

// These three let a caller ask first, where the matching accessor would throw.
bool Game::HasClock() const { return _models->time.has_value(); }
bool Game::HasSettings() const { return _models->settings.has_value(); }
bool Game::HasData() const { return _models->data.has_value(); }

ScenesSystem& Game::ScenesSystem() const { return Built(_models->scenes, __func__); }
IServerModel& Game::ServerModel() const { return Built(_models->server, __func__); }
TimeModel& Game::TimeModel() const { return Built(_models->time, __func__); }
ILoadingModel& Game::LoadingModel() const { return Built(_models->loading, __func__); }
Settings& Game::Settings() const { return Built(_models->settings, __func__); }
// Data() and EditableData() return the same object; the first shows it as IData, without the
// editable parts.
IData& Game::Data() const { return Built(_models->data, __func__); }
Data& Game::EditableData() const { return Built(_models->data, __func__); }
IInputModel& Game::InputModel() const { return Built(_models->input, __func__); }
PlaySessionModel& Game::PlaySessionModel() const { return Built(_models->playSession, __func__); }
IHeartsModel& Game::HeartsModel() const { return Built(_models->hearts, __func__); }
IUserSettingsModel& Game::UserSettingsModel() const { return Built(_models->userSettings, __func__); }
IPerksCore& Game::PerksCore() const { return Built(_models->perks, __func__); }
PuzzleMechanicsCore& Game::PuzzleMechanicsCore() const { return Built(_models->storyMechanics, __func__); }
PuzzleMechanicsCore& Game::PuzzleMechanicsMasterMode() const { return Built(_models->masterMechanics, __func__); }
ITilesModificationModel& Game::TilesModificationModel() const { return Built(_models->tilesModification, __func__); }
IBackpackReminderModel& Game::BackpackReminderModel() const { return Built(_models->backpackReminder, __func__); }
IPerksPanelRemindersModel& Game::PerksPanelRemindersModel() const {
  return Built(_models->perksPanelReminders, __func__);
}
ILocationsModel& Game::LocationsModel() const { return Built(_models->locations, __func__); }
IPuzzleModel& Game::PuzzleModel() const { return Built(_models->puzzle, __func__); }
BoostersModel& Game::BoostersModel() const { return Built(_models->boosters, __func__); }
AdsModel& Game::AdsControl() const { return Built(_models->ads, __func__); }
AnalyticsModel& Game::AnalyticsModel() const { return Built(_models->analytics, __func__); }
PendingResourceModel& Game::PendingResourceModel() const { return Built(_models->pendingResources, __func__); }
IUpgradesModel& Game::UpgradesModel() const { return Built(_models->upgrades, __func__); }
RateAppModel& Game::RateAppModel() const { return Built(_models->rateApp, __func__); }
ProgressionRewardsModel& Game::ProgressionRewardsModel() const { return Built(_models->progressionRewards, __func__); }

IVIPModel& Game::VIPModel() const {
  if (_models->vip) return *_models->vip;
  return Built(_models->disabledVip, __func__);
}

// Which store it is does not change after InitializeGame; if neither has been built, the call
// throws under the name StoreModel.
IStoreModel& Game::StoreModel() const {
  if (_models->store) return *_models->store;
  return Built(_models->disabledStore, __func__);
}

}  // namespace game
