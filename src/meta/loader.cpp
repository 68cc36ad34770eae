/*
 * Runs the menu scene from load to reload. On enabling, a routine picks the location, spawns its
 * set, hands it to the upgrades manager, queue, camera and music, and then opens the curtain.
 * Moving to another location happens by writing the choice to storage and loading the scene again,
 * so the next loader finds it there. Progress lives in `loc_data`, while `currentLvl` names what
 * is on show; the two differ during a preview.
 */
#include "meta/loader.hpp"

#include <fmt/format.h>

#include "audio/audio_manager.hpp"
#include "audio/the.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/a.hpp"
#include "core/data/saved_json.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/image.hpp"
#include "kit/pellora.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/camera/light_controller.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/location_assembly.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/tutorial_master.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"
#include "ui/buttons/button_type.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/frame/transition.hpp"

namespace game {

namespace {

// Shorter than `fill_speed`, so the bar is still moving when the next step gives it a new target.
constexpr float kStepDelay = 0.05f;
constexpr float fill_speed = 0.2f;
constexpr float kTutorialDelay = 0.5f;
// What the stored preview flags hold while they are set.
constexpr int kFlagSet = 5;

void ReloadScene() {
  ScenesSystem& scenes = Game::Instance()->ScenesSystem();
  scenes.LoadScene(scenes.CurrentScene());
}

// Reading a set flag clears it, so a request holds for one scene load: a stored 5 gives true and
// leaves 0, and the next call gives false.
bool TakeFlag(std::string_view key) {
  if (V::GetInt(key) <= 0) return false;
  V::Save(key, 0);
  return true;
}

}  // namespace

Global<Scene> Loader::lastActiveScene{Scene::None};

Location_Model Loader::Create_Location_Data() {
  // A save that is missing or does not parse gives a blank model, which `Follow` then sets up from
  // the sequence.
  auto model = TryFromJson<Location_Model>(V::GetString(A::SAVE_LOCATION_STRING)).value_or(Location_Model{});
  // Once the game has its settings, the sequence that they have checked.
  const bool checked = Game::IsInstanceAlive() && Game::Instance()->HasSettings();
  model.Follow(checked ? Game::Instance()->Settings().Remote().Location_sequence()
                       : kit::Pellora::gameConfig().location_sequence);
  V::SaveRecord(A::SAVE_LOCATION_STRING, model);
  return model;
}

void Loader::OnCreate() {
  // Without a running game this loader never becomes `instance`, and `OnEnable` and `OnLateUpdate`
  // then leave it idle.
  if (!Game::IsInstanceAlive()) return;
  lastActiveScene = Scene::Menu;
  instance = this;
  V::InitialValuesOnFirstLaunch();
  loc_data = Create_Location_Data();
  currentLvl = loc_data.location_current;
}

// Has to come before `PrepareGame` runs, which draws on `fill` from its first step and opens
// `transition_manag` at its end.
void Loader::Inject_Transition_Data(Transition& curtain) {
  transition_manag = curtain;
  curtain.on_enable = false;
  fill = curtain.fill;
  fill->node().SetActive(true);
}

void Loader::OnEnable() {
  if (instance == this) StartRoutine(PrepareGame());
}

// With debugging enabled in the remote settings, the down key skips to the next location without
// the curtain.
void Loader::OnLateUpdate() {
  if (instance != this || !input::KeyPressed("down")) return;
  if (Game::Instance()->Settings().Remote().Debug_isEnabled() == 1) Progress_Location();
}

// The order matters: choosing sets `current_location_data`, loading spawns the props that the
// upgrades manager then initialises, and the camera needs the `staging` that loading returned. The
// waits let frames pass between the steps; they add up to five times 0.05 s plus the final 0.2 s,
// 0.45 s in all.
Routine Loader::PrepareGame() {
  Fill_Load_Bar(0.05f);
  co_await Seconds(kStepDelay);

  ChooseLocation();
  Fill_Load_Bar(0.1f);
  co_await Seconds(kStepDelay);

  LoadContent();
  Upgrades_Manager::Instance->InitializeUpgrades(*this);
  if (Que_System::Instance) Que_System::Instance->Initialize_Que(*current_location_data);
  Fill_Load_Bar(0.3f);
  co_await Seconds(kStepDelay);

  Camera_Controller::Instance->InitializeCam(staging, is_preview);
  // Counts the props in the manager's list, so it follows `InitializeUpgrades`.
  Upgrades_Manager::Instance->locationProgressBar->Initialize_Slider();
  Fill_Load_Bar(0.5f);
  co_await Seconds(kStepDelay);

  Fill_Load_Bar(1);
  // A set without a sun has no light controller to turn.
  if (Light_Controller::Instance) {
    tween::RotateLocal(Light_Controller::Instance->node(), staging.defRotLight, kStepDelay);
  }
  if (AudioManager::Instance) AudioManager::Instance->MusicStart(*current_location_data);
  co_await Seconds(kStepDelay);

  Open_Transition_Anim();
  TutorialMaster::ClearScenarioStagesDataForTutorial();
  Camera_Controller::Instance->Start_Begin_Cutscene_Sequence(*current_location_data);

  // The last fill began one step delay earlier, so after this wait it has had 0.25 s for its 0.2 s
  // and the bar is full before it is hidden.
  co_await Seconds(fill_speed);
  fill->node().SetActive(false);
}

// Storage has the last word: a pending request replaces the current location that `OnCreate` put
// in `currentLvl`. A visit stores both flags and gets the preview footer; `Go_To_Location` stores
// 0 for the second, so its location appears with the normal one.
void Loader::ChooseLocation() {
  if (TakeFlag(A::PREVIEW_LOCATION)) {
    currentLvl = V::GetString(A::PREVIEW_LOCATION_NAME);
    is_preview = TakeFlag(A::PREVIEW_LOCATION_STATE);
  }
  if (is_preview) {
    footer_gameplay->SetActive(false);
    footer_preview->SetActive(true);
    HeaderControls::ForceDisableAllFunctionality();
  }
  const LocationData* found = FindLocation(currentLvl);
  // An id that the game does not know falls back to the first location, so the pointer is set from
  // here on.
  current_location_data = found ? found : &locationData.front();
  V::Save(A::CURRENT_LOCATION, current_location_data->locationName);
}

// The first location's set stands in for one that will not load, so that the curtain opens and play goes on.
void Loader::LoadContent() {
  for (const LocationData* location : {current_location_data, &locationData.front()}) {
    try {
      GetLoadedContent(*location);
      return;
    } catch (const std::exception& error) {
      Logger::Error(fmt::format("Location {} failed to load: {}", location->location_id, error.what()));
      // When the first location was itself the choice, it is not tried a second time.
      // `contentInitialized` then stays false and `staging` keeps its defaults.
      if (location == &locationData.front()) return;
    }
  }
}

void Loader::GetLoadedContent(const LocationData& location) {
  // Throws before the flag is set when the set cannot be built; `LoadContent` catches that.
  staging = SpawnLocation(location, *location_spawn_parent);
  contentInitialized = true;
}

void Loader::Fill_Load_Bar(float value) {
  // The previous fill may still be running, and two tweens would pull the bar to different values.
  tween::Kill(fill);
  tween::Fill(*fill, value, fill_speed);
}

bool Loader::IsLocationLast() const { return GetNextLocationData() == nullptr; }

// Follows the saved current location, not `currentLvl`, so a preview does not change what comes
// next. An id in the order that matches no known location also gives null, and so counts as the
// end.
const LocationData* Loader::GetNextLocationData() const {
  return FindLocation(loc_data.IdAfter(loc_data.location_current));
}

void Loader::Close_Transition_Anim_Progress() {
  const Ref<Upgrade_Panel_Holder> panel = Upgrades_Manager::Instance->upgr_panel;
  if (IsLocationLast()) {
    TooltipManager::TryStart(TooltipType::LOCATION_COMING_SOON, panel->next_level_btn);
    return;
  }
  panel->node().SetActive(false);
  Close_Transition_Anim();
  // Added after `Close_Transition_Anim`, which empties the list and would drop it.
  transition_manag->On_Close.Add(this, &Loader::Progress_Location);
}

void Loader::Progress_Location() {
  const LocationData* next = GetNextLocationData();
  if (!next) return;
  currentLvl = loc_data.location_current = next->location_id;
  loc_data.Reach(currentLvl);
  // Saved before the reload, because the new loader reads its progress from storage.
  V::SaveRecord(A::SAVE_LOCATION_STRING, loc_data);
  ReloadScene();
}

void Loader::Enable_Ambient() {
  if (AudioManager::Instance) AudioManager::Instance->SetAmbienceActive(true);
}

void Loader::Disable_Ambient() {
  if (AudioManager::Instance) AudioManager::Instance->SetAmbienceActive(false);
}

void Loader::Open_Transition_Anim() {
  The::Switcher().StartLocationMusic();
  // Clears what an earlier opening added, so that the ambience listener is not there twice.
  transition_manag->On_Open.RemoveAll();
  transition_manag->On_Open.Add(this, &Enable_Ambient);
  transition_manag->Open_Transition_Anim();
}

// Drops the listeners of earlier closings; a caller that wants to act on the close adds its own
// afterwards.
void Loader::Close_Transition_Anim() {
  transition_manag->On_Close.RemoveAll();
  transition_manag->StartCloseTransition(Scene::None);
}

void Loader::Close_Transition_Anim_Base() {
  Disable_Ambient();
  transition_manag->StartCloseTransition(Scene::None);
}

void Loader::Go_To_Location_Preview(const std::string& loc_id) {
  GameAnalytics::TrackButtonClick(ButtonType::LOCATION_VISIT);
  RequestLocation(loc_id, true);
  LocationPreviewTransition();
}

// Stores no request: the preview flags were cleared on the way in, so the reload falls back to the
// saved current location.
void Loader::Get_Back_From_Preview() {
  GameAnalytics::TrackButtonClick(ButtonType::LOCATION_RETURN);
  LocationPreviewTransition();
}

void Loader::LocationPreviewTransition() {
  Close_Transition_Anim();
  transition_manag->On_Close.Add(this, &ReloadScene);
}

void Loader::GoToCustomization() { Camera_Controller::Instance->C2_Transition(); }

void Loader::Go_To_Location(const std::string& loc_id) {
  RequestLocation(loc_id, false);
  ReloadScene();
}

// Marks the location as reached but leaves `location_current` alone, so the player's place in the
// order is kept. The flags and the name are read back by `ChooseLocation` after the reload.
void Loader::RequestLocation(const std::string& id, bool preview) {
  currentLvl = id;
  loc_data.Reach(id);
  V::SaveRecord(A::SAVE_LOCATION_STRING, loc_data);
  V::Save(A::PREVIEW_LOCATION, kFlagSet);
  V::Save(A::PREVIEW_LOCATION_STATE, preview ? kFlagSet : 0);
  V::Save(A::PREVIEW_LOCATION_NAME, id);
}

void Loader::SpawnTutorial() {
  After(kTutorialDelay, [this] {
    // Checked after the delay, so the state at that moment decides.
    if (Tutorial_Upgrades::IsUpgradeTutorial()) Instantiate(BuildUpgradesTutorial, *canvas_UI_SafeArea);
  });
}

}  // namespace game
