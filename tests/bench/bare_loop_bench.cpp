// The rasteriser's own cost of a frame like ours, which the budgets of whole frames are given in.
#include "bench/measuring.hpp"
#include "platform/gl/bare_loop.hpp"

namespace game {
namespace {

// Two seconds of frames on the small screen, timed as the game's whole frames are.
void BareLoop(benchmark::State& state) {
  constexpr int kFrames = 120;
  driver::OffscreenRenderer();
  while (state.KeepRunning()) {
    platform::BareLoop loop(bench::kSmallScreen);
    loop.DrawFrame();
    bench::FrameClocks clocks;
    for (int frame = 0; frame < kFrames; ++frame) {
      clocks.Start();
      loop.DrawFrame();
      clocks.Stop();
    }
    clocks.Report(state);
  }
}

BENCHMARK(BareLoop)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
