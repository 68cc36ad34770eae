/*
 * Turns decibels into gains and runs a low-pass filter and a peak limiter in place over blocks of
 * stereo. Both carry their state from one call to the next, so one object must see the successive
 * blocks of one signal, in order.
 */
#include "engine/sound/filters.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/sound/audio_clip.hpp"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;
constexpr float kLowestCutoff = 10;
constexpr float kHighestCutoff = 20000;
constexpr float kReleaseSeconds = 0.15f;
// Anything smaller is dropped before it turns denormal, and slow.
constexpr float kNegligible = 1e-12f;

float Flushed(float value) { return std::abs(value) < kNegligible ? 0 : value; }

}  // namespace

// 0 dB gives 1 and -20 dB gives 0.1.
float DecibelsToGain(float decibels) { return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20); }

void LowPass::Process(std::span<float> stereo, float cutoffHertz) {
  if (cutoffHertz >= kHighestCutoff) {
    // Follows the signal while open, so that closing makes no click.
    _band = {};
    // Needs at least one frame. These are the states the filter would settle at if this frame were
    // held.
    std::ranges::copy(stereo.last(kChannels), _low.begin());
    return;
  }
  const float g = std::tan(std::numbers::pi_v<float> * std::max(cutoffHertz, kLowestCutoff) / kSampleRate);
  const float scale = 1 / (1 + g * (g + std::numbers::sqrt2_v<float>));
  // Both channels at once: a frame is a pair.
  using Pair = float __attribute__((vector_size(8)));
  Pair bandState{_band[0], _band[1]};
  Pair lowState{_low[0], _low[1]};
  for (std::size_t i = 0; i + kChannels <= stereo.size(); i += kChannels) {
    Pair in;
    std::memcpy(&in, &stereo[i], sizeof in);
    // Solved for the new band value from the old states; `low` then uses that value, so the order
    // matters.
    const Pair band = scale * (bandState + g * (in - lowState));
    const Pair low = lowState + g * band;
    bandState = 2.0f * band - bandState;
    lowState = 2.0f * low - lowState;
    std::memcpy(&stereo[i], &low, sizeof low);
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    // Reaching exact zero is what lets `IsAtRest` become true after the sound has died away.
    _band[channel] = Flushed(bandState[channel]);
    _low[channel] = Flushed(lowState[channel]);
  }
}

void Limiter::Process(std::span<float> stereo) {
  constexpr float kDecay = 1 - 1 / (kReleaseSeconds * kSampleRate);
  for (std::size_t i = 0; i < stereo.size(); i += kChannels) {
    // Rises to a peak at once and sinks slowly. As it is never below the present sample, a peak of
    // 1.588 is halved to exactly the ceiling, and both channels share the gain, which keeps the
    // stereo image.
    _envelope = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), _envelope * kDecay});
    if (_envelope <= kCeiling) continue;
    stereo[i] *= kCeiling / _envelope;
    stereo[i + 1] *= kCeiling / _envelope;
  }
  _envelope = Flushed(_envelope);
}

}  // namespace engine
