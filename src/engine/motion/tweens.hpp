// Tweens of values, transforms and colours. Those of rectangles are in widgets/rect.hpp.
#pragma once

#include "engine/math/color.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"

namespace engine {

enum class Axis { X, Y, Z };

namespace tween {

// Any value with +, - and * float, read through `get` when the tween begins.
template <class T, class Get, class Set>
Tween To(Owner target, Get get, Set set, T to, float seconds) {
  return Custom(target, seconds, [get, set, to]() -> Step {
    return [set, to, from = static_cast<T>(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
  });
}
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Node& node, Vec3 to, float seconds);
Tween Move(Node& node, Axis axis, float to, float seconds);
Tween MoveLocal(Node& node, Vec3 to, float seconds);
Tween MoveLocal(Node& node, Axis axis, float to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Scale(Node& node, Axis axis, float to, float seconds);
// The shortest way to these Euler angles.
Tween Rotate(Node& node, Vec3 degrees, float seconds);
Tween RotateLocal(Node& node, Vec3 degrees, float seconds);
// On from the present local rotation, through whole turns if need be.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);

// Out by `amount` and back in dying swings: `vibrato` a second, backward by `elasticity` of the way.
Tween PunchScale(Node& node, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);

// Images, texts and sprites have a `color`; a canvas group has an `alpha`.
template <class T>
Tween Fade(T& target, float to, float seconds) {
  float* alpha = nullptr;
  if constexpr (requires { target.color; }) {
    alpha = &target.color.a;
  } else {
    alpha = &target.alpha;
  }
  return To(target, [alpha] { return *alpha; }, [alpha](float value) { *alpha = value; }, to, seconds);
}
template <class T>
Tween Tint(T& target, Color to, float seconds) {
  Color* color = &target.color;
  return To(target, [color] { return *color; }, [color](Color value) { *color = value; }, to, seconds);
}
template <class T>
Tween Fill(T& image, float to, float seconds) {
  float* fill = &image.fill;
  return To(image, [fill] { return *fill; }, [fill](float value) { *fill = value; }, to, seconds);
}

}  // namespace tween
}  // namespace engine
