/*
 * Computes eased values and their rates of change for one number running from 0 to 1. The value
 * functions hand a curve to Blend, which scales the engine's easing to the range from start to
 * end. The D functions hand one to Rate, which folds the out and in-out sides back onto the in
 * side and asks SlopeIn for the derivative there. Linear and Spring do without these helpers.
 * Nothing here keeps state, so calls may come in any order.
 */
#include "ui/effects/ease_utilities.hpp"

#include <cmath>

#include "core/prelude.hpp"

namespace game::EaseUtilities {
namespace {

// An in-out curve widens its overshoot by this much.
constexpr float kInOutWidening = 1.525f;

// Curves may leave the range from 0 to 1, and so may the result leave start to end. Elastic is
// pinned at both ends because its exponential factor 2^(10(t - 1)) is still about 0.001 at t = 0;
// with the pin, 0 gives start and 1 gives the full distance.
float Blend(Easing easing, float start, float end, float value) {
  const bool pinned = easing.shape == Easing::Shape::Elastic && (value == 0 || value == 1);
  return start + (end - start) * (pinned ? value : easing.Unclamped(value));
}

// The slope of the "in" side of a curve; the other sides mirror it.
float SlopeIn(Easing easing, float t) {
  using enum Easing::Shape;
  // Ten times the natural logarithm of 2: the factor that deriving 2^(10(t - 1)) brings down, used
  // by Expo and Elastic.
  constexpr float kTenLn2 = 6.931472f;
  switch (easing.shape) {
    case Linear:
      return 1;
    case Sine:
      // Derived from 1 - cos(t * pi / 2), so it climbs from 0 to about 1.571.
      return kPi / 2 * std::sin(t * kPi / 2);
    case Quad:
      return 2 * t;
    case Cubic:
      return 3 * t * t;
    case Quart:
      return 4 * t * t * t;
    case Quint:
      return 5 * t * t * t * t;
    case Expo:
      return kTenLn2 * std::exp2(10 * (t - 1));
    case Circ:
      // The slope of a quarter circle: 0.6 gives 0.6 / 0.8 = 0.75. At t = 1 the divisor is 0 and
      // the slope is infinite.
      return t / std::sqrt(1 - t * t);
    // Derived from t * t * ((s + 1) * t - s), where s is the overshoot. The slope is negative at
    // first, while the curve backs away from its start: with s = 1 it turns positive at t = 1/3
    // and reaches 4 at t = 1.
    case Back: {
      const float overshoot = easing.strength * (easing.side == Easing::Side::InOut ? kInOutWidening : 1);
      return (3 * (overshoot + 1) * t - 2 * overshoot) * t;
    }
    // The product rule on an exponential times a sine. At t = 1 the angle is -pi / 2, so the
    // cosine term vanishes and the slope is kTenLn2.
    case Elastic: {
      const float rate = 2 * kPi / easing.period;
      const float angle = (t - 1 - easing.period / 4) * rate;
      return -std::exp2(10 * (t - 1)) * (kTenLn2 * std::sin(angle) + rate * std::cos(angle));
    }
    // A bounce is four parabolas with one steepness. Time is mirrored and stretched to 2.75 units,
    // then measured from the middle of the arc it falls in. For t = 0.5, arcs is 1.375 and the
    // centre 1.5, which gives 15.125 * -0.125 / 2.75 = -0.6875.
    case Bounce: {
      const float arcs = (1 - t) * 2.75f;
      const float centre = arcs < 1 ? 0 : arcs < 2 ? 1.5f : arcs < 2.5f ? 2.25f : 2.625f;
      return 2 * 7.5625f * (arcs - centre) / 2.75f;
    }
  }
  // Reached only by a shape that has no case above.
  return 0;
}

// For an in-out curve the rate is per half, so it is half the slope.
float Rate(Easing easing, float start, float end, float value) {
  // The fold runs 0, 1, 0 as value runs 0, 0.5, 1, so both halves read the same in-side slope.
  // Quad from 0 to 10 at 0.25 folds to 0.5, where the slope is 1, and gives 10 * 1 / 2 = 5.
  if (easing.side == Easing::Side::InOut) return (end - start) * SlopeIn(easing, 1 - std::abs(2 * value - 1)) / 2;
  // An out curve is its in curve turned round, so its slope at value is the in slope at 1 - value.
  // Quad from 0 to 10 at 0.25 reads 0.75 and gives 15.
  return (end - start) * SlopeIn(easing, easing.side == Easing::Side::In ? value : 1 - value);
}

}  // namespace

float Linear(float start, float end, float value) { return Lerp(start, end, value); }
float LinearD(float start, float end, float /*value*/) { return end - start; }

// The clamp also keeps 1 - w from going negative, which std::pow with a fractional exponent would
// turn into NaN. The swing fades to 0 at w = 1, so the result ends exactly on end. At w = 0.5 the
// swing is about 0.157, and (0.5 + 0.157) * 1.6 is about 1.05, already 5 percent past the end.
float Spring(float start, float end, float value) {
  const float w = Clamp01(value);
  const float swing = std::sin(kPi * w * (0.2f + 2.5f * w * w * w)) * std::pow(1 - w, 2.2f);
  return start + (end - start) * (1 + 1.2f * (1 - w)) * (w + swing);
}

float EaseInQuad(float start, float end, float value) { return Blend(ease::InQuad, start, end, value); }
float EaseOutQuad(float start, float end, float value) { return Blend(ease::OutQuad, start, end, value); }
float EaseInOutQuad(float start, float end, float value) { return Blend(ease::InOutQuad, start, end, value); }
float EaseInCubic(float start, float end, float value) { return Blend(ease::InCubic, start, end, value); }
float EaseOutCubic(float start, float end, float value) { return Blend(ease::OutCubic, start, end, value); }
float EaseInOutCubic(float start, float end, float value) { return Blend(ease::InOutCubic, start, end, value); }
float EaseInQuart(float start, float end, float value) { return Blend(ease::InQuart, start, end, value); }
float EaseOutQuart(float start, float end, float value) { return Blend(ease::OutQuart, start, end, value); }
float EaseInOutQuart(float start, float end, float value) { return Blend(ease::InOutQuart, start, end, value); }
float EaseInQuint(float start, float end, float value) { return Blend(ease::InQuint, start, end, value); }
float EaseOutQuint(float start, float end, float value) { return Blend(ease::OutQuint, start, end, value); }
float EaseInOutQuint(float start, float end, float value) { return Blend(ease::InOutQuint, start, end, value); }
float EaseInSine(float start, float end, float value) { return Blend(ease::InSine, start, end, value); }
float EaseOutSine(float start, float end, float value) { return Blend(ease::OutSine, start, end, value); }
float EaseInOutSine(float start, float end, float value) { return Blend(ease::InOutSine, start, end, value); }
float EaseInExpo(float start, float end, float value) { return Blend(ease::InExpo, start, end, value); }
float EaseOutExpo(float start, float end, float value) { return Blend(ease::OutExpo, start, end, value); }
float EaseInOutExpo(float start, float end, float value) { return Blend(ease::InOutExpo, start, end, value); }
float EaseInCirc(float start, float end, float value) { return Blend(ease::InCirc, start, end, value); }
float EaseOutCirc(float start, float end, float value) { return Blend(ease::OutCirc, start, end, value); }
float EaseInOutCirc(float start, float end, float value) { return Blend(ease::InOutCirc, start, end, value); }
float EaseInBounce(float start, float end, float value) { return Blend(ease::InBounce, start, end, value); }
float EaseOutBounce(float start, float end, float value) { return Blend(ease::OutBounce, start, end, value); }
float EaseInOutBounce(float start, float end, float value) { return Blend(ease::InOutBounce, start, end, value); }
float EaseInBack(float start, float end, float value) { return Blend(ease::InBack{1.050158f}, start, end, value); }
float EaseOutBack(float start, float end, float value) { return Blend(ease::OutBack{}, start, end, value); }
float EaseInOutBack(float start, float end, float value) { return Blend(ease::InOutBack{}, start, end, value); }
float EaseInElastic(float start, float end, float value) { return Blend(ease::InElastic{}, start, end, value); }
float EaseOutElastic(float start, float end, float value) { return Blend(ease::OutElastic{}, start, end, value); }
float EaseInOutElastic(float start, float end, float value) { return Blend(ease::InOutElastic{}, start, end, value); }
float EaseInBackExtend(float start, float end, float value) {
  return Blend(ease::InBack{1.150158f}, start, end, value);
}
// With this strength the curve goes about 15 percent past the end, near value 0.54, before it
// settles.
float EaseOutBackExtend(float start, float end, float value) {
  return Blend(ease::OutBack{2.20158f}, start, end, value);
}
float EaseInOutBackEnhanced(float start, float end, float value) {
  return Blend(ease::InOutBack{2.20158f}, start, end, value);
}

float EaseInQuadD(float start, float end, float value) { return Rate(ease::InQuad, start, end, value); }
float EaseOutQuadD(float start, float end, float value) { return Rate(ease::OutQuad, start, end, value); }
float EaseInOutQuadD(float start, float end, float value) { return Rate(ease::InOutQuad, start, end, value); }
float EaseInCubicD(float start, float end, float value) { return Rate(ease::InCubic, start, end, value); }
float EaseOutCubicD(float start, float end, float value) { return Rate(ease::OutCubic, start, end, value); }
float EaseInOutCubicD(float start, float end, float value) { return Rate(ease::InOutCubic, start, end, value); }
float EaseInQuartD(float start, float end, float value) { return Rate(ease::InQuart, start, end, value); }
float EaseOutQuartD(float start, float end, float value) { return Rate(ease::OutQuart, start, end, value); }
float EaseInOutQuartD(float start, float end, float value) { return Rate(ease::InOutQuart, start, end, value); }
float EaseInQuintD(float start, float end, float value) { return Rate(ease::InQuint, start, end, value); }
float EaseOutQuintD(float start, float end, float value) { return Rate(ease::OutQuint, start, end, value); }
float EaseInOutQuintD(float start, float end, float value) { return Rate(ease::InOutQuint, start, end, value); }
float EaseInSineD(float start, float end, float value) { return Rate(ease::InSine, start, end, value); }
float EaseOutSineD(float start, float end, float value) { return Rate(ease::OutSine, start, end, value); }
// Doubling undoes the halving in Rate, so this gives the full slope, unlike the other in-out
// functions: at 0.5 it is about 1.571 times the distance.
float EaseInOutSineD(float start, float end, float value) { return 2 * Rate(ease::InOutSine, start, end, value); }
float EaseInExpoD(float start, float end, float value) { return Rate(ease::InExpo, start, end, value); }
float EaseOutExpoD(float start, float end, float value) { return Rate(ease::OutExpo, start, end, value); }
float EaseInOutExpoD(float start, float end, float value) { return Rate(ease::InOutExpo, start, end, value); }
float EaseInCircD(float start, float end, float value) { return Rate(ease::InCirc, start, end, value); }
float EaseOutCircD(float start, float end, float value) { return Rate(ease::OutCirc, start, end, value); }
float EaseInOutCircD(float start, float end, float value) { return Rate(ease::InOutCirc, start, end, value); }
float EaseInBounceD(float start, float end, float value) { return Rate(ease::InBounce, start, end, value); }
// The rate jumps where two arcs meet: for a distance of 1 it goes from 5.5 to -2.75 at value
// 0.364.
float EaseOutBounceD(float start, float end, float value) { return Rate(ease::OutBounce, start, end, value); }
float EaseInOutBounceD(float start, float end, float value) { return Rate(ease::InOutBounce, start, end, value); }
float EaseInBackD(float start, float end, float value) { return Rate(ease::InBack{}, start, end, value); }
float EaseOutBackD(float start, float end, float value) { return Rate(ease::OutBack{}, start, end, value); }
float EaseInOutBackD(float start, float end, float value) { return Rate(ease::InOutBack{}, start, end, value); }
// Rate has no pinned ends as Blend has; at value 1 this still gives about 6.93 times the distance.
float EaseInElasticD(float start, float end, float value) { return Rate(ease::InElastic{}, start, end, value); }
float EaseOutElasticD(float start, float end, float value) { return Rate(ease::OutElastic{}, start, end, value); }
float EaseInOutElasticD(float start, float end, float value) { return Rate(ease::InOutElastic{}, start, end, value); }

}  // namespace game::EaseUtilities
