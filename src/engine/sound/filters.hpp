// What the mixer does to a block of interleaved stereo.
#pragma once

#include <array>
#include <span>

#include "engine/sound/clip_data.hpp"

namespace engine {

// At -80 dB and below, exactly 0.
float DecibelsToGain(float decibels);

// Two poles, and stable however fast the cut-off moves.
class LowPass {
 public:
  static constexpr float kOpenHertz = 22000;

  void Process(std::span<float> stereo, float cutoffHertz);
  // Silence in then gives silence out.
  bool IsAtRest() const { return _band == std::array<float, kChannels>{} && _low == std::array<float, kChannels>{}; }

 private:
  std::array<float, kChannels> _band{};
  std::array<float, kChannels> _low{};
};

// Holds the output under the ceiling without delaying it.
class Limiter {
 public:
  // -2 dB, which leaves room for the peaks between samples.
  static constexpr float kCeiling = 0.794f;

  void Process(std::span<float> stereo);

 private:
  float _envelope = 0;
};

}  // namespace engine
