// The menu scene's camera: the home screen's views, a location's first visit, and the close-ups of its props.
#pragma once

#include <initializer_list>
#include <string>

#include "core/prelude.hpp"
#include "meta/camera/view_transition_types.hpp"
#include "meta/diorama/location_staging.hpp"

namespace game {

class CameraRotationController;
struct LocationData;
class Upgrade_Individual_Module;

// Sits on the camera. A view moves the camera's parent, the rig; a close-up turns and zooms the camera itself.
class Camera_Controller : public Component {
 public:
  using ViewTransitionTypes = game::ViewTransitionTypes;

  static inline Ref<Camera_Controller> Instance;

  void InitializeCam(const LocationStaging& staging, bool preview_state);
  void Start_Begin_Cutscene_Sequence(const LocationData& ld);
  static bool Decode_Cutscene(const LocationData& ld);
  static void Encode_Cutscene(const LocationData& ld);

  void ViewTransitionFunction(ViewTransitionTypes type);
  void C1_Transition() { ViewTransitionFunction(ViewTransitionTypes::PREVIEW_HOME); }
  void C2_Transition() { ViewTransitionFunction(ViewTransitionTypes::PREVIEW_UPGRADES); }
  ViewTransitionTypes GetCurrentView() const { return currentType; }
  bool CheckCurrentType(ViewTransitionTypes type) const { return currentType == type; }
  bool CheckIfInSpecificPanel(std::initializer_list<ViewTransitionTypes> views) const;
  bool GetPreviewState() const { return _isPreview; }

  void Upgrades_Transition_From_Panel(Ref<Upgrade_Individual_Module> upgr, bool isCustomization);
  void Start_Zoom_Customization_Sequence(Ref<Upgrade_Individual_Module> upgr);
  void End_Upgrade_Cam_Sequence(float timeZoom);

  // `target` is where a refusal points.
  void Buy_Preview_Unlock(Ref<Node> target);
  void Recheck_Preview_Btn_State();
  static std::string Get_Loc_String();

  // The rig's place and the field of view, as a location would author them.
  CameraPose CurrentPose() const;
  // For trying out other poses: what they capture lasts as long as the scene.
  void Save_New_Home_Cam() { _staging.home = CurrentPose(); }
  void Save_New_Upgrade_Cam() { _staging.upgrades = CurrentPose(); }

  // All three are raised in the call that changes the view, while the camera is only setting off.
  Event<ViewTransitionTypes> onViewTransitionStart;
  Event<ViewTransitionTypes> onViewTransitionEnd;
  Event<ViewTransitionTypes> onViewTransitionEndFull;

  // Starts away from home, so that the first request for it is carried out.
  ViewTransitionTypes currentType = ViewTransitionTypes::SETTINGS;
  bool is_preview_dots_bought = false;
  // What the end of a close-up has to do: cheer, throw confetti, and return to the dots rather than to the panel.
  bool show_cheer = false;
  bool isCustom = false;
  bool is_dot_customize = false;
  Ref<CameraRotationController> cameraRotationController;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void TakePose(const CameraPose& pose);
  void MoveToPose(const CameraPose& pose);
  Tween ZoomTo(float fov, float seconds);
  void PlayArrival();
  void PlayFirstVisit(const LocationData& ld);
  void Cutscene_End();
  void Cam_End_Sequence();
  static void HoldQueue(bool hold);

  void Start_Upgrade_Cam_Sequence(Ref<Upgrade_Individual_Module> upgr);
  Tween CloseIn(Upgrade_Individual_Module& upgr, float overshoot);
  void FinishCloseUp();
  void CloseCheer();
  void Confetti_Main_Char();

  Ref<Camera> this_cam;
  Ref<Node> CamParent;
  LocationStaging _staging;
  // As authored, for a 9:16 screen.
  float _fov = 60;
  // What a close-up returns to.
  Vec3 defRot = kZero;
  float defFow = 60;
  bool transitionActive = false;
  bool _isPreview = false;
};

}  // namespace game
