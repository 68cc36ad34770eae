// Clips to test the mixer with, and measures of what the driver heard: interleaved stereo.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/sound/audio_clip.hpp"

namespace driver {

// Adds a clip to the running mixer, the same on both sides. Samples run from -1 to 1.
engine::AudioClip MakeClip(const std::string& name, int frames, const std::function<float(int frame)>& sample);
engine::AudioClip MakeTone(float hertz, float amplitude = 0.5f);

float Peak(std::span<const float> stereo);
float Rms(std::span<const float> stereo);
// How often the left side crosses zero upward in a second: the pitch of a tone.
float Frequency(std::span<const float> stereo);
// The size of the steps between samples beside the size of the samples: it falls as a sound grows duller or lower.
float Brightness(std::span<const float> stereo);

}  // namespace driver
