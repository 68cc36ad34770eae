// The spotlight: a dark screen with a round hole that closes in on a target.
#pragma once

#include "tutorial/hints/camera_overlay.hpp"

namespace game {

class MaskedOverlay final : public Component {
 public:
  static constexpr float DefaultStartDiameter = 3500;
  static constexpr float DefaultFinishDiameter = 380;
  static constexpr float MinBoosterMaskDelay = 0.1f;
  static constexpr float MinRequiredMaskedDelayToShowOverlayFirst = 0.5f;

  static inline Ref<MaskedOverlay> Instance;

  // The dark screen is drawn around the hole, by its children.
  explicit MaskedOverlay(Ref<Rect> hole) : _mask(hole) {}

  // Does nothing until the last spotlight has been stopped.
  void StartOverlayMask(Ref<Node> target, float delay, float diameter = DefaultFinishDiameter, float xOffset = 0,
                        float yOffset = 0, float zOffset = 0);
  void StopOverlayMask();
  // At once, and leaving the dimming overlay as it is.
  void KillMask();
  bool IsActive() const { return _isActive; }

  static void StartOverlayMaskWorld(CameraOverlay::OverlayObj state);
  static void StopOverlayMaskWorld();

  static bool IsMaskedOverlayEnabled();
  static float GetBoosterMaskOverlayDelay();
  // Whether callers raise the dimming overlay themselves rather than leave it to the spotlight.
  static bool CanEnableOverlay();

 private:
  void OnCreate() override;
  Routine Open(Ref<Node> target, float delay, float diameter, Vec3 offset);
  // False when no spotlight had been started.
  bool ForgetStart();
  void DisableMask();

  Ref<Rect> _mask;
  RoutineHandle _opening;
  Tween _lateHiding;
  bool _startRecorded = false;
  bool _isActive = false;
};

// Makes a canvas of its own, just above the dimming overlay.
Ref<MaskedOverlay> BuildSpotlight(Node& parent);

}  // namespace game
