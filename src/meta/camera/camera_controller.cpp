/*
 * Moves the menu camera between views, flies it through a location's first visit and sells the
 * preview unlock. InitializeCam must come first, as it stores the staging that later poses are
 * taken from. Position and rotation are tweened on the rig, while the field of view goes through
 * _fov and reaches the camera in the late update. Tweens are keyed by the rig or the camera, so a
 * new move can cancel the one before it.
 */
#include "meta/camera/camera_controller.hpp"

#include "audio/haptic_manager.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/a.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/text/string_extension.hpp"
#include "economy/flights/pending_resource_model.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"
#include "meta/camera/camera_rotation_controller.hpp"
#include "meta/camera/framing.hpp"
#include "meta/characters/cast.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/upgrades/upgrade_buttons.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/rating/rate_app_model.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/frame/transition.hpp"

namespace game {

namespace {

constexpr float targetTransitionTime = 0.5f;
constexpr float kArrivalDelay = 0.6f;
constexpr float kSettleTime = 0.3f;
// InitializeCam counts any saved value above 0 as bought, so this one passes.
constexpr int kUnlockBought = 5;

PendingResourceModel& Flights() { return Game::Instance()->PendingResourceModel(); }

}  // namespace

void Camera_Controller::OnCreate() {
  Instance = this;
  this_cam = node().Get<Camera>();
  CamParent = node().parent();
}

// Fits the authored _fov to the screen every frame, so a resize is followed without a new move.
// Code that zooms must write _fov, as a value set on the camera itself is overwritten here.
void Camera_Controller::OnLateUpdate() { this_cam->fieldOfView = framing::FitFov(_fov, screen::Size()); }

void Camera_Controller::InitializeCam(const LocationStaging& staging, bool preview_state) {
  is_preview_dots_bought = V::GetInt(Get_Loc_String()) > 0;
  _isPreview = preview_state;
  _staging = staging;
  defFow = staging.upgrades.fov;
  this_cam->background = staging.sky;
  // Puts the rig at home at once, so the transition below starts where it ends and the camera does
  // not sweep across the scene.
  TakePose(staging.home);

  if (_isPreview) {
    ViewTransitionFunction(ViewTransitionTypes::PREVIEW_HOME);
    Recheck_Preview_Btn_State();
  } else {
    ViewTransitionFunction(ViewTransitionTypes::HOME);
    Upgrades_Manager::Instance->Check_Red_Dot_Condition();
  }
  cameraRotationController->Init(*this, staging);
}

// Ignores a request for the view already shown. The flag covers only this call, not the half
// second of movement: it stops a start handler from asking for another view midway. It is lowered
// before the end events, so their handlers may ask for one.
void Camera_Controller::ViewTransitionFunction(ViewTransitionTypes type) {
  if (transitionActive || type == currentType) return;
  transitionActive = true;
  // Set before the start event, so its handlers already read the new view.
  currentType = type;
  onViewTransitionStart(type);
  HapticManager::Haptics(0);
  MoveToPose(IsUpgradesView(type) ? _staging.upgrades : _staging.home);
  transitionActive = false;
  onViewTransitionEnd(type);
  onViewTransitionEndFull(type);
}

bool Camera_Controller::CheckIfInSpecificPanel(std::initializer_list<ViewTransitionTypes> views) const {
  return std::ranges::count(views, currentType) > 0;
}

void Camera_Controller::TakePose(const CameraPose& pose) {
  CamParent->SetLocalPosition(pose.position);
  CamParent->SetLocalEuler(pose.rotation);
  _fov = pose.fov;
}

CameraPose Camera_Controller::CurrentPose() const {
  return {CamParent->localPosition(), ToEuler(CamParent->localRotation()), _fov};
}

void Camera_Controller::MoveToPose(const CameraPose& pose) {
  tween::Kill(CamParent);
  tween::MoveLocal(*CamParent, pose.position, targetTransitionTime);
  tween::RotateLocal(*CamParent, pose.rotation, targetTransitionTime);
  ZoomTo(pose.fov, targetTransitionTime);
}

// Starts from the present _fov after cancelling the running zoom, so an interrupted one continues
// without a jump.
Tween Camera_Controller::ZoomTo(float fov, float seconds) {
  tween::Kill(this_cam);
  return tween::Value(this_cam, _fov, fov, seconds, [this](float value) { _fov = value; });
}

bool Camera_Controller::Decode_Cutscene(const LocationData& ld) {
  const auto seen = StringExtension::ConvertStringToStringList(V::GetString(A::CUTSCENE_USES), ',');
  // Compares whole entries, so a saved "PARK2" does not count as a visit to "PARK".
  return std::ranges::count(seen, ld.location_id) > 0;
}

void Camera_Controller::Encode_Cutscene(const LocationData& ld) {
  // The comma is always put in front: adding "PARK" to an empty record gives ",PARK".
  V::Save(A::CUTSCENE_USES, V::GetString(A::CUTSCENE_USES) + "," + ld.location_id);
}

void Camera_Controller::Start_Begin_Cutscene_Sequence(const LocationData& ld) {
  if (Decode_Cutscene(ld)) {
    PlayArrival();
  } else {
    PlayFirstVisit(ld);
  }
}

// In a preview only the idle animation plays; the tutorial, the rating request and the session
// reward belong to the player's own location.
void Camera_Controller::PlayArrival() {
  if (!_isPreview) {
    Loader::instance->SpawnTutorial();
    Flights().QueuePuzzleSessionReward();
    After(kArrivalDelay, [] { Game::Instance()->RateAppModel().TryDisplayRateApp(); });
    After(kArrivalDelay, [] { Flights().TriggerPuzzleSessionReward(); });
  }
  Main_Char_Identity::Play("normal");
}

void Camera_Controller::PlayFirstVisit(const LocationData& ld) {
  const float length = _staging.cutscene_move_cam_time;
  cameraRotationController->SetCutsceneState(true);
  // Recorded as the flight begins, so leaving halfway does not bring the cutscene back next time.
  Encode_Cutscene(ld);
  Flights().QueuePuzzleSessionReward();
  // Leaves room for the flight, the 0.3 before the slider check and 0.6 more: a flight of 4
  // seconds puts the reward at 4.9.
  After(length + kSettleTime + kArrivalDelay, [] { Flights().TriggerPuzzleSessionReward(); });
  HoldQueue(true);
  Upgrades_Manager::Instance->Hide_Upgrade_UI();
  HeaderControls::Disable_Functionality();
  Main_Char_Identity::Play("intro");

  // A view change may still be moving the rig and the zoom, and would compete with the flight over
  // the same pose.
  tween::Kill(this_cam);
  tween::Kill(CamParent);
  const auto fly = [this](float time) { TakePose(framing::CutscenePose(_staging, time)); };
  // Running from 0 to length in length seconds at a linear pace makes the value the elapsed time
  // that CutscenePose expects. Unscaled keeps it independent of the game's time scale.
  tween::Value(CamParent, 0, length, length, fly).Ease(ease::Linear).Unscaled().OnComplete(this, [this] {
    HeaderControls::Reset();
    Cutscene_End();
    if (!_isPreview) Loader::instance->SpawnTutorial();
  });
}

void Camera_Controller::Cutscene_End() {
  HoldQueue(false);
  Upgrades_Manager::Instance->Show_Upgrade_UI_Cutscene();
  Cam_End_Sequence();
  Transition::Instance->BlockInput(false);
  cameraRotationController->SetCutsceneState(false);
}

// Shared end of the cutscene and the close-ups: the unlocked count is refreshed first, and the
// progress slider is checked 0.3 seconds later.
void Camera_Controller::Cam_End_Sequence() {
  Upgrades_Manager::Instance->Get_Unlocked_Count();
  After(kSettleTime, [] { Upgrades_Manager::Instance->locationProgressBar->Check_For_Slider_Change(); });
}

void Camera_Controller::HoldQueue(bool hold) {
  if (Que_System::Instance) Que_System::Instance->Customization_Seq_Toggle(hold);
}

// The key carries the current location, so each has its own unlock. Loader::instance must exist by
// now.
std::string Camera_Controller::Get_Loc_String() { return A::PREVIEW_LOCATION_UNLOCKED + Loader::instance->currentLvl; }

void Camera_Controller::Buy_Preview_Unlock(Ref<Node> target) {
  const int price = Game::Instance()->Settings().Remote().Unlock_preview_location_customization_price();
  // A refused payment leaves the saved unlock and the buttons as they were and only shows the
  // tooltip.
  if (!Wallet().TryRemove(ResourceType::Gem, price, ResourceFlow::UPGRADE)) {
    TooltipManager::TryStart(TooltipType::UPGRADE_NO_GEMS, target);
    return;
  }
  V::Save(Get_Loc_String(), kUnlockBought);
  is_preview_dots_bought = true;
  Button_unlock_customize::Toggle(IsUpgradesView(currentType));
  Recheck_Preview_Btn_State();
}

void Camera_Controller::Recheck_Preview_Btn_State() {
  if (Button_unlock_customize::Instance) Button_unlock_customize::Instance->node().SetActive(!is_preview_dots_bought);
}

}  // namespace game
