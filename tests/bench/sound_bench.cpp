#include <benchmark/benchmark.h>

#include "audio/audio_manager.hpp"
#include "driver/driver.hpp"
#include "engine/sound/mixer.hpp"

namespace game {
namespace {

// The worst that a level asks for: two streams of muffled music, and effects at pitches that need resampling.
// An iteration mixes one second, so 10 ms is 1% of a core.
void MixThirtyTwoVoices(benchmark::State& state) {
  driver::Driver driver;
  driver.Start();
  BuildAudioManager();
  Mixer& mixer = driver.AudioMixer();
  mixer.SetParameter("MusicCutoffFreq", 1500);
  std::vector<const ClipData*> effects;
  for (const std::filesystem::path file : driver.Assets().List("audio/effects")) {
    effects.push_back(&mixer.Load(AudioClip("effects/" + file.stem().string())));
  }
  for (const char* music : {"music/puzzle", "music/park"}) {
    mixer.Start({.clip = &mixer.Load(AudioClip(music)), .group = mixer.FindGroup("PuzzleTheme"), .loop = true});
  }
  for (const ClipData* effect : std::span(effects).first(30)) {
    mixer.Start({.clip = effect, .group = mixer.FindGroup("Effects"), .loop = true, .pitch = 1.06f});
  }

  std::vector<float> second(std::size_t{kSampleRate} * kChannels);
  while (state.KeepRunning()) mixer.Render(second);
  state.counters["decoded_MB"] = static_cast<double>(mixer.DecodedBytes()) / 1e6;
}
BENCHMARK(MixThirtyTwoVoices)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
