#include "bench/measuring.hpp"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/render/draw_list.hpp"
#include "platform/gl/renderer.hpp"

namespace bench {
namespace {

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How long each run of some work took, by one clock.
class Timings {
 public:
  explicit Timings(clockid_t clock) : _clock(clock) {}

  void Start() { _start = Milliseconds(_clock); }
  void Stop() { _samples.push_back(Milliseconds(_clock) - _start); }
  double Percentile(std::size_t percent) {
    std::ranges::sort(_samples);
    return _samples.at((_samples.size() - 1) * percent / 100);
  }

 private:
  clockid_t _clock;
  double _start = 0;
  std::vector<double> _samples;
};

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

}  // namespace

double MillisecondsOf(const std::function<void()>& work) {
  const double start = Milliseconds(CLOCK_MONOTONIC);
  work();
  return Milliseconds(CLOCK_MONOTONIC) - start;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

void MeasureLogic(benchmark::State& state, driver::Driver& driver, const std::function<void()>& play) {
  engine::DrawList list;
  Timings logic(CLOCK_THREAD_CPUTIME_ID);
  int drawCalls = 0;
  int triangles = 0;
  driver.aroundFrame = [&](const std::function<void()>& frame) {
    logic.Start();
    frame();
    DrawFrame(list);
    logic.Stop();
    drawCalls = std::max(drawCalls, list.DrawCallCount());
    triangles = std::max(triangles, list.TriangleCount());
  };
  play();
  driver.aroundFrame = {};
  state.counters["logic_median_ms"] = logic.Percentile(50);
  state.counters["logic_p99_ms"] = logic.Percentile(99);
  state.counters["draw_calls"] = drawCalls;
  state.counters["triangles"] = triangles;
}

void MeasureWholeFrames(benchmark::State& state, driver::Driver& driver) {
  constexpr int kFrames = 120;
  engine::DrawList list;
  std::pair<const char*, Timings> clocks[] = {{"whole_ms", Timings(CLOCK_MONOTONIC)},
                                              {"whole_cpu_ms", Timings(CLOCK_PROCESS_CPUTIME_ID)},
                                              {"whole_main_ms", Timings(CLOCK_THREAD_CPUTIME_ID)}};
  driver.SetScreen(kSmallScreen.x, kSmallScreen.y);
  driver.aroundFrame = [&](const std::function<void()>& frame) {
    for (auto& [name, timings] : clocks) timings.Start();
    frame();
    DrawFrame(list);
    driver::OffscreenRenderer().DrawOffscreen(list);
    for (auto& [name, timings] : clocks) timings.Stop();
  };
  driver.Frames(kFrames);
  driver.aroundFrame = {};
  for (auto& [name, timings] : clocks) state.counters[name] = timings.Percentile(50);
  state.counters["peak_mb"] = PeakMegabytes();
}

}  // namespace bench
