// The scene's one hinting finger: it taps on a target again and again until it is stopped.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/hints/finger_type.hpp"

namespace game {

class CanvasPrefabSettings;
class HintFinger;

class CoroutineAnimations final : public Component {
 public:
  static inline Ref<CoroutineAnimations> Instance;

  struct Parts {
    Ref<HintFinger> uiFinger;
    Ref<HintFinger> worldFinger;
    Ref<Node> fingerLeft;
    Ref<CanvasPrefabSettings> canvasSet;
  };
  explicit CoroutineAnimations(const Parts& parts) : _parts(parts) {}

  // The finger is drawn just above the sorting order `layer`. The last call wins.
  void StartAnimation(AnimationType type, Ref<Node> start, Ref<Node> finish, float xOffset, float yOffset, int layer,
                      float delay, FingerType kind);
  void StopAnimation();
  void SetFingerType(FingerType kind) { fingerType = kind; }
  void SetOffsetPos(Vec3 offset) { tapTargetLocPosOffset = offset; }
  Ref<Node> GetStartingPoint() const { return startingPoint; }
  // Running, or about to once its delay is over.
  bool IsBusy() const { return _animation.IsRunning(); }

  bool animStarted = false;
  bool playTapParticle = true;
  float animDuration = 1;

 private:
  void OnCreate() override;
  const HintFinger& finger() const;
  bool HasPoints() const;
  Routine Run(float delay);
  Routine Tap();
  Routine Move();
  Routine PointLeft();
  void FollowStart();
  void ShowPose(bool pressed);
  void HideFingers();

  Parts _parts;
  AnimationType animType = AnimationType::TAP;
  FingerType fingerType = FingerType::UI;
  Ref<Node> startingPoint;
  Ref<Node> finishPoint;
  Vec3 tapTargetLocPosOffset{0};
  RoutineHandle _animation;
};

// Both fingers, on a canvas and a world node of their own.
Ref<CoroutineAnimations> BuildFingers(Node& parent);

}  // namespace game
