// Penner's easing curves as values: `ease::InSine`, `ease::OutBack{}`, `ease::OutElastic{0.15f, 0.35f}`.
#pragma once

namespace engine {

// Describes a curve as plain data, so that it can be stored in a key, copied and built at compile
// time. The constants in `ease` serve the shapes without parameters. Back and elastic curves are
// small templates that fix the side in their type, take their parameters in braces and turn into
// an `Easing` where one is expected. The call operator then evaluates any of them.
struct Easing {
  // `ReadEase` casts positions in `kShapes` to this enum, so both must keep the same order.
  enum class Shape { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
  // Tied in the same way to the order of `kSides`.
  enum class Side { In, Out, InOut };
  // Carries a back curve about a tenth of the distance past its end.
  static constexpr float kOvershoot = 1.70158f;

  Shape shape = Shape::Linear;
  Side side = Side::In;
  // The overshoot of a back curve, the amplitude of an elastic one.
  float strength = kOvershoot;
  // Of an elastic curve, as a share of the duration.
  float period = 0.3f;

  // Exactly 0 at 0 and 1 at 1.
  float operator()(float t) const;
  // The bare equation: some miss their ends by a hair.
  float Unclamped(float t) const;
};

namespace ease {

// Has no other sides, since a straight line mirrors onto itself.
inline constexpr Easing Linear{};
inline constexpr Easing InSine{Easing::Shape::Sine, Easing::Side::In};
inline constexpr Easing OutSine{Easing::Shape::Sine, Easing::Side::Out};
inline constexpr Easing InOutSine{Easing::Shape::Sine, Easing::Side::InOut};
inline constexpr Easing InQuad{Easing::Shape::Quad, Easing::Side::In};
inline constexpr Easing OutQuad{Easing::Shape::Quad, Easing::Side::Out};
inline constexpr Easing InOutQuad{Easing::Shape::Quad, Easing::Side::InOut};
inline constexpr Easing InCubic{Easing::Shape::Cubic, Easing::Side::In};
inline constexpr Easing OutCubic{Easing::Shape::Cubic, Easing::Side::Out};
inline constexpr Easing InOutCubic{Easing::Shape::Cubic, Easing::Side::InOut};
inline constexpr Easing InQuart{Easing::Shape::Quart, Easing::Side::In};
inline constexpr Easing OutQuart{Easing::Shape::Quart, Easing::Side::Out};
inline constexpr Easing InOutQuart{Easing::Shape::Quart, Easing::Side::InOut};
inline constexpr Easing InQuint{Easing::Shape::Quint, Easing::Side::In};
inline constexpr Easing OutQuint{Easing::Shape::Quint, Easing::Side::Out};
inline constexpr Easing InOutQuint{Easing::Shape::Quint, Easing::Side::InOut};
inline constexpr Easing InExpo{Easing::Shape::Expo, Easing::Side::In};
inline constexpr Easing OutExpo{Easing::Shape::Expo, Easing::Side::Out};
inline constexpr Easing InOutExpo{Easing::Shape::Expo, Easing::Side::InOut};
inline constexpr Easing InCirc{Easing::Shape::Circ, Easing::Side::In};
inline constexpr Easing OutCirc{Easing::Shape::Circ, Easing::Side::Out};
inline constexpr Easing InOutCirc{Easing::Shape::Circ, Easing::Side::InOut};
inline constexpr Easing InBounce{Easing::Shape::Bounce, Easing::Side::In};
inline constexpr Easing OutBounce{Easing::Shape::Bounce, Easing::Side::Out};
inline constexpr Easing InOutBounce{Easing::Shape::Bounce, Easing::Side::InOut};

template <Easing::Side kSide>
struct Back {
  float overshoot = Easing::kOvershoot;
  // Implicit, so that `OutBack{}` can be passed straight to a `Key`.
  constexpr operator Easing() const { return {Easing::Shape::Back, kSide, overshoot}; }
};
using InBack = Back<Easing::Side::In>;
using OutBack = Back<Easing::Side::Out>;
using InOutBack = Back<Easing::Side::InOut>;

template <Easing::Side kSide>
struct Elastic {
  // Values below 1 act as 1. It has a default of its own because that of `Easing::strength` is
  // meant for back curves.
  float amplitude = 1;
  // Must not be zero, because the curve divides by it. At 0.3 a full wave takes three tenths of
  // the duration.
  float period = 0.3f;
  constexpr operator Easing() const { return {Easing::Shape::Elastic, kSide, amplitude, period}; }
};
using InElastic = Elastic<Easing::Side::In>;
using OutElastic = Elastic<Easing::Side::Out>;
using InOutElastic = Elastic<Easing::Side::InOut>;

}  // namespace ease
}  // namespace engine
