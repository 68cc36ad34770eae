// What the benchmarks measure with. Figures of memory are right only for a benchmark that runs on its own, with
// --benchmark_filter.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>

#include "driver/driver.hpp"

namespace bench {

// The screen that the budgets of the software rasteriser are set for.
inline constexpr glm::ivec2 kSmallScreen{540, 1170};

// By the wall clock.
double MillisecondsOf(const std::function<void()>& work);
double ResidentMegabytes();
double PeakMegabytes();

// Over every frame that `play` runs: the processor time of the update and the draw list ("logic_median_ms",
// "logic_p99_ms"), and the most "draw_calls" and "triangles".
void MeasureLogic(benchmark::State& state, driver::Driver& driver, const std::function<void()>& play);
// Over two seconds of frames through the real renderer on the small screen: the median by the wall clock ("whole_ms"),
// the processor time of all threads ("whole_cpu_ms") and of the game's own ("whole_main_ms"), and "peak_mb".
void MeasureWholeFrames(benchmark::State& state, driver::Driver& driver);

}  // namespace bench
