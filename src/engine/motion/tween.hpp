// Handles to running tweens and sequences. The functions that start them are in tweens.hpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/motion/ease.hpp"
#include "engine/scene/event.hpp"

namespace engine {

namespace detail {
struct TweenState;
void StepTweens();
}  // namespace detail

enum class LoopStyle { Restart, Yoyo };

// A tween reads its start value when its delay ends, eases with `OutQuad` in game time unless told otherwise, and
// first moves in the next tween step, even at zero length. Every call on one that has ended does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;
  Tween Unscaled() const;
  Tween Scaled() const;
  Tween Loops(int count, LoopStyle style = LoopStyle::Restart) const;
  Tween Id(std::string id) const;
  Tween OnStart(Owner owner, Action call) const;
  Tween OnUpdate(Owner owner, Action call) const;
  Tween OnComplete(Owner owner, Action call) const;
  // Also follows completion, but not the destruction of the target.
  Tween OnKill(Owner owner, Action call) const;

  bool IsRunning() const;
  void Kill() const;
  // Jumps to the end and runs the callbacks.
  void Complete() const;

 protected:
  friend class Sequence;
  std::weak_ptr<detail::TweenState> _state;
};

// Tweens on one timeline. A tween put into it answers only to the sequence from then on.
class Sequence : public Tween {
 public:
  // `tween::Kill(target)` kills it.
  explicit Sequence(Owner target);

  Sequence Append(const Tween& tween) const;
  // Alongside the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action call) const;
  Sequence InsertCallback(float at, Action call) const;
};

namespace tween {

// What a tween does with its eased progress.
using Step = std::function<void(float)>;
// The general form: `begin` runs when the delay ends and returns the step.
Tween Custom(Owner target, float seconds, std::function<Step()> begin);
Tween DelayedCall(Owner owner, float seconds, Action call);

// A node and each of its components are separate targets. Delayed calls are not affected.
void Kill(Owner target);
void KillId(std::string_view id);
void Complete(Owner target);
bool IsTweening(Owner target);

}  // namespace tween
}  // namespace engine
