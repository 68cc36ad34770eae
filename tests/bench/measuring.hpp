// What the benchmarks measure with. Figures of memory are right only for a benchmark that runs on its own, with
// --benchmark_filter.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

#include "driver/driver.hpp"

namespace bench {

// The screen that the budgets of the software rasteriser are set for.
inline constexpr glm::ivec2 kSmallScreen{540, 1170};
// The rasteriser's threads that the budgets are set for: what an eight-core phone or desktop leaves it.
inline constexpr int kRasteriserThreads = 4;

// By the wall clock.
double MillisecondsOf(const std::function<void()>& work);
double ResidentMegabytes();
double PeakMegabytes();

// Over every frame that `play` runs: the processor time of the update and the draw list ("logic_median_ms",
// "logic_p99_ms"), and the most "draw_calls" and "triangles".
void MeasureLogic(benchmark::State& state, driver::Driver& driver, const std::function<void()>& play);
// Times each of a run of frames by the wall clock, the processor time of all threads and that of the calling one, and
// gives the medians as "whole_ms", "whole_cpu_ms" and "whole_main_ms".
class FrameClocks {
 public:
  FrameClocks();
  ~FrameClocks();
  void Start();
  void Stop();
  void Report(benchmark::State& state);

 private:
  struct Clocks;
  std::unique_ptr<Clocks> _clocks;
};

// Over the frames that `play` runs through the real renderer on the small screen, two seconds of them unless it says
// otherwise: the median by the wall clock ("whole_ms"), the processor time of all threads ("whole_cpu_ms") and of the
// game's own ("whole_main_ms"), and "peak_mb".
void MeasureWholeFrames(benchmark::State& state, driver::Driver& driver, const std::function<void()>& play = {});

}  // namespace bench
