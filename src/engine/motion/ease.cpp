/*
 * Evaluates easing curves. Each shape is written once, as the side that starts slowly, and
 * `Unclamped` mirrors it for the other sides. The call operator adds exact ends.
 */
#include "engine/motion/ease.hpp"

#include <cmath>

#include "engine/math/math.hpp"

namespace engine {
namespace {

// Four pieces of one parabola, each with a higher floor. Neighbours meet at 1: at t = 1 / 2.75 the
// first gives 7.5625 / 2.75² = 1, and the second 0.25 + 0.75.
float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) {
    const float offset = t - centre / 2.75f;
    return 7.5625f * offset * offset + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
  // A wave smaller than the distance could not span it.
  amplitude = std::max(amplitude, 1.0f);
  // Shifts the wave so that the curve is 1 at t = 1. `asin` needs an argument of at most 1, hence
  // the limit on the amplitude.
  const float shift = period / (2 * kPi) * std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / period);
}

// The other two sides are mirrors of this one.
float EaseIn(const Easing& easing, float t) {
  using enum Easing::Shape;
  switch (easing.shape) {
    case Linear:
      return t;
    case Sine:
      return 1 - std::cos(t * kPi / 2);
    case Quad:
      return t * t;
    case Cubic:
      return t * t * t;
    case Quart:
      return t * t * t * t;
    case Quint:
      return t * t * t * t * t;
    case Expo:
      return std::exp2(10 * (t - 1));
    case Circ:
      return 1 - std::sqrt(1 - t * t);
    case Back: {
      const float overshoot = easing.strength * (easing.side == Easing::Side::InOut ? 1.525f : 1);
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Elastic:
      return ElasticIn(t, easing.strength, easing.period);
    case Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Easing::Unclamped(float t) const {
  if (side == Side::In) return EaseIn(*this, t);
  if (side == Side::Out) return 1 - EaseIn(*this, 1 - t);
  // For a quad at t = 0.75, the mirrored half gives 1 - 0.5² / 2 = 0.875.
  return t < 0.5f ? EaseIn(*this, 2 * t) / 2 : 1 - EaseIn(*this, 2 - 2 * t) / 2;
}

// The ends bypass the equation, as an expo curve would start at 2^-10 and not at 0.
float Easing::operator()(float t) const { return t <= 0 || t >= 1 ? Clamp01(t) : Unclamped(t); }

}  // namespace engine
