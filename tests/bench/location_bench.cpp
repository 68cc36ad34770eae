#include <benchmark/benchmark.h>

#include "driver/decorating.hpp"
#include "engine/render/draw_list.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/loader.hpp"

namespace game {
namespace {

constexpr std::size_t kFullQueue = 17;

void BootFinished(driver::Player& player, const std::string& id) {
  player.SetLevel(12);
  SetLocationsReached(player, {id});
  SetLocationDone(player, id, 2);
  player.Boot();
}

// From the menu scene's first frames until the set stands. Budget: 150 ms. Timed once, since the last location's
// models stay in memory.
void Load(benchmark::State& state, const std::string& id) {
  while (state.KeepRunning()) {
    state.PauseTiming();
    driver::Player player;
    BootFinished(player, id);
    state.ResumeTiming();
    player.RunUntil([] { return Loader::instance->contentInitialized; });
    state.PauseTiming();
    player.Kill();
    state.ResumeTiming();
  }
}

// A frame's logic and draw list with a full queue. Budget: 120 draw calls and 80,000 triangles.
void Frame(benchmark::State& state, const std::string& id) {
  driver::Player player;
  BootFinished(player, id);
  WaitForHome(player);
  Que_System::Instance->Customization_Seq_Toggle(true);
  player.RunUntil([] { return Que_System::Instance->customersInQue.size() == kFullQueue; });
  DrawList frame;
  while (state.KeepRunning()) {
    player.Frames();
    DrawFrame(frame);
  }
  state.counters["draw_calls"] = frame.DrawCallCount();
  state.counters["triangles"] = frame.TriangleCount();
}

const bool kRegistered = [] {
  for (const std::string& id : driver::AuthoredLocations()) {
    benchmark::RegisterBenchmark(("LocationLoad/" + id).c_str(), Load, id)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("LocationFrame/" + id).c_str(), Frame, id)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace game
