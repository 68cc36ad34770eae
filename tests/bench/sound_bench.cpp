#include <benchmark/benchmark.h>

#include "driver/driver.hpp"
#include "engine/sound/mixer.hpp"

namespace engine {
namespace {

// Each iteration mixes one second, so 10 ms is 1% of a core.
void MixThirtyTwoVoices(benchmark::State& state) {
  driver::Driver driver;
  Mixer& mixer = driver.AudioMixer();
  const ClipData clip(std::vector<std::int16_t>(kSampleRate, 100));
  for (int i = 0; i < 32; ++i) mixer.Start({.clip = &clip, .loop = true});
  std::vector<float> second(std::size_t{kSampleRate} * kChannels);
  while (state.KeepRunning()) mixer.Render(second);
}
BENCHMARK(MixThirtyTwoVoices)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
