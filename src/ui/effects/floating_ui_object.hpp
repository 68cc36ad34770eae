// An icon in flight across the screen, and the two routes it can take.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Its users fill and switch the parts.
class FloatingUIObject final : public Component {
 public:
  Ref<Image> img_icon;
  Ref<Text> _text;
  Refs<TrailRenderer> _trails;
  Ref<ParticleSystem> _positive;
  Ref<ParticleSystem> _negative;
  Ref<ParticleSystem> _vip;
  Ref<Image> _subIcon;

  void Run(Routine routine) { StartRoutine(std::move(routine)); }
};

struct FloatingUIObjectParameters {
  Ref<Node> transform;
  // World positions and local scales, at the start and the end.
  Vec3 p0 = kZero;
  Vec3 p = kZero;
  Vec3 s0 = kOne;
  Vec3 s = kOne;
  float time = 1;
  Action OnFinished;
};

struct EffectsLibrary {
  static void EffectLauncher(Ref<FloatingUIObject> object, Routine routine);
  // Straight, gathering speed.
  static Routine Movement_1(FloatingUIObjectParameters parameters);
  // Sideways first, then dropping in.
  static Routine Movement_2(FloatingUIObjectParameters parameters);
};

// With an empty text, and with the sub-icon and the particles hidden.
Ref<FloatingUIObject> BuildFloatingUIObject(Node& parent, float iconSize = 220);

}  // namespace game
