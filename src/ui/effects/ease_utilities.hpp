// Penner's equations as blends from `start` to `end`. Those ending in D give the rate of change instead.
#pragma once

namespace game::EaseUtilities {

// In each of these, value is the progress, 0 at the start and 1 at the end. The start may lie
// above the end, and the blend then runs downwards.
float Linear(float start, float end, float value);
// Clamps value to the range from 0 to 1. It passes the end on the way and then settles on it.
float Spring(float start, float end, float value);
// In starts slowly, Out ends slowly, and InOut does both, with its turning point at 0.5. The
// higher the power in the families below, the sharper the change of pace.
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInSine(float start, float end, float value);
float EaseOutSine(float start, float end, float value);
float EaseInOutSine(float start, float end, float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float start, float end, float value);
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float start, float end, float value);
float EaseInOutCirc(float start, float end, float value);
// The small bounces come first here and last in EaseOutBounce, which touches the end several times
// before it stays there.
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);
// Backs away from the end before it sets off, so the result lies outside the range for a while.
// Don't use it for a quantity that can't take that, such as an array index.
float EaseInBack(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float start, float end, float value);
// Swings around the start with growing width. The elastic blends give exactly start at value 0.
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);
float EaseInBackExtend(float start, float end, float value);
float EaseOutBackExtend(float start, float end, float value);
float EaseInOutBackEnhanced(float start, float end, float value);

// The same at every value. A rate here is per unit of value: when value takes 2 seconds to run
// from 0 to 1, halve it to get the rate per second.
float LinearD(float start, float end, float value);
float EaseInQuadD(float start, float end, float value);
float EaseOutQuadD(float start, float end, float value);
// Half the true slope, as for the other in-out rates except EaseInOutSineD. From 0 to 10, value
// 0.5 gives 10 where the curve's slope is 20.
float EaseInOutQuadD(float start, float end, float value);
float EaseInCubicD(float start, float end, float value);
float EaseOutCubicD(float start, float end, float value);
float EaseInOutCubicD(float start, float end, float value);
float EaseInQuartD(float start, float end, float value);
float EaseOutQuartD(float start, float end, float value);
float EaseInOutQuartD(float start, float end, float value);
float EaseInQuintD(float start, float end, float value);
float EaseOutQuintD(float start, float end, float value);
float EaseInOutQuintD(float start, float end, float value);
float EaseInSineD(float start, float end, float value);
float EaseOutSineD(float start, float end, float value);
float EaseInOutSineD(float start, float end, float value);
float EaseInExpoD(float start, float end, float value);
float EaseOutExpoD(float start, float end, float value);
float EaseInOutExpoD(float start, float end, float value);
// Grows without bound towards value 1; EaseOutCircD does so towards 0, and EaseInOutCircD towards
// 0.5.
float EaseInCircD(float start, float end, float value);
float EaseOutCircD(float start, float end, float value);
float EaseInOutCircD(float start, float end, float value);
float EaseInBounceD(float start, float end, float value);
float EaseOutBounceD(float start, float end, float value);
float EaseInOutBounceD(float start, float end, float value);
// Negative early on when end lies above start, as the blend moves backwards there.
float EaseInBackD(float start, float end, float value);
float EaseOutBackD(float start, float end, float value);
float EaseInOutBackD(float start, float end, float value);
float EaseInElasticD(float start, float end, float value);
float EaseOutElasticD(float start, float end, float value);
float EaseInOutElasticD(float start, float end, float value);

}  // namespace game::EaseUtilities
