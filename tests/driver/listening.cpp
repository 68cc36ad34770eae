/*
 * Makes clips from a function of the frame number and measures recorded sound by plain arithmetic
 * over its samples. The measures that compare neighbours step by `kChannels`, since the value just
 * before belongs to the other side.
 */
#include "driver/listening.hpp"

#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/services/services.hpp"
#include "engine/sound/mixer.hpp"

namespace driver {

using engine::kChannels;
using engine::kSampleRate;

engine::AudioClip MakeClip(const std::string& name, int frames, const std::function<float(int)>& sample) {
  std::vector<std::int16_t> stereo;
  for (int frame = 0; frame < frames; ++frame) {
    stereo.insert(stereo.end(), kChannels, static_cast<std::int16_t>(std::lround(sample(frame) * 32768)));
  }
  return engine::services().mixer.AddClip(name, engine::ClipData(std::move(stereo)));
}

engine::AudioClip MakeTone(float hertz, float amplitude) {
  // One second long, so a whole number of hertz ends on a complete cycle.
  return MakeClip("tone " + std::to_string(hertz), kSampleRate, [=](int frame) {
    return amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / kSampleRate));
  });
}

float Peak(std::span<const float> stereo) {
  float peak = 0;
  for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Rms(std::span<const float> stereo) {
  const double energy = std::inner_product(stereo.begin(), stereo.end(), stereo.begin(), 0.0);
  return static_cast<float>(std::sqrt(energy / static_cast<double>(stereo.size())));
}

float Frequency(std::span<const float> stereo) {
  float crossings = 0;
  for (std::size_t i = kChannels; i < stereo.size(); i += kChannels) {
    // Counts one crossing per cycle. With 220 of them in half a second of sound, the division by
    // its length gives 440.
    if (stereo[i - kChannels] < 0 && stereo[i] >= 0) ++crossings;
  }
  return crossings * kSampleRate * kChannels / static_cast<float>(stereo.size());
}

float Brightness(std::span<const float> stereo) {
  std::vector<float> steps;
  for (std::size_t i = kChannels; i < stereo.size(); ++i) steps.push_back(stereo[i] - stereo[i - kChannels]);
  // Dividing by the level cancels loudness: halving each sample halves both values and leaves the
  // ratio alone.
  return Rms(steps) / Rms(stereo);
}

}  // namespace driver
