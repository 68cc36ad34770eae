/*
 * Times frames by wrapping them: a hook placed in the driver's aroundFrame runs the frame itself
 * between two clock readings, and the samples become counters on the benchmark's state. One
 * measurement covers just the update and the draw list, the other adds the off-screen drawing.
 * Both take the hook off again once the play is over, then report. Memory figures come from the
 * Linux process status instead.
 */
#include "bench/measuring.hpp"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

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
  // Sorts the samples in place, so their order in time is lost after the first call.
  double Percentile(std::size_t percent) {
    std::ranges::sort(_samples);
    // The index rounds down: of 120 samples, 99 gives 119 * 99 / 100 = 117, the third largest.
    // With no samples at() throws, so at least one frame must have run.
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
    // The field's colon keeps a longer name from matching. stod skips the padding and stops at the
    // unit; the kernel counts in kB, so 256000 becomes 250.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

// Before any context is made, so that every benchmark draws on as many threads as the budgets assume.
const bool kThreadsSet = [] {
  setenv("LP_NUM_THREADS", std::to_string(kRasteriserThreads).c_str(), 1);
  return true;
}();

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
  // Processor time of the calling thread alone: sleeping and other threads' work do not count.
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
  // The hook refers to locals of this function, so it must not outlive the call.
  driver.aroundFrame = {};
  state.counters["logic_median_ms"] = logic.Percentile(50);
  state.counters["logic_p99_ms"] = logic.Percentile(99);
  state.counters["draw_calls"] = drawCalls;
  state.counters["triangles"] = triangles;
}

struct FrameClocks::Clocks {
  std::pair<const char*, Timings> each[3] = {{"whole_ms", Timings(CLOCK_MONOTONIC)},
                                             {"whole_cpu_ms", Timings(CLOCK_PROCESS_CPUTIME_ID)},
                                             {"whole_main_ms", Timings(CLOCK_THREAD_CPUTIME_ID)}};
};

FrameClocks::FrameClocks() : _clocks(std::make_unique<Clocks>()) {}
// Defined here because unique_ptr can delete Clocks only where the type is complete.
FrameClocks::~FrameClocks() = default;

void FrameClocks::Start() {
  for (auto& [name, timings] : _clocks->each) timings.Start();
}

void FrameClocks::Stop() {
  for (auto& [name, timings] : _clocks->each) timings.Stop();
}

void FrameClocks::Report(benchmark::State& state) {
  for (auto& [name, timings] : _clocks->each) state.counters[name] = timings.Percentile(50);
}

void MeasureWholeFrames(benchmark::State& state, driver::Driver& driver, const std::function<void()>& play) {
  constexpr int kFrames = 120;
  engine::DrawList list;
  FrameClocks clocks;
  driver.SetScreen(kSmallScreen.x, kSmallScreen.y);
  driver.aroundFrame = [&](const std::function<void()>& frame) {
    clocks.Start();
    frame();
    DrawFrame(list);
    driver::OffscreenRenderer().DrawOffscreen(list);
    clocks.Stop();
  };
  // An empty function tests false, which is how the default argument selects the fixed run of
  // frames.
  play ? play() : driver.Frames(kFrames);
  driver.aroundFrame = {};
  clocks.Report(state);
  // The high-water mark of the whole process, so setup and earlier measurements count too.
  state.counters["peak_mb"] = PeakMegabytes();
}

}  // namespace bench
