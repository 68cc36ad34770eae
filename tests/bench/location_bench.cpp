// The budgets of the locations, each with all its props.
#include "bench/measuring.hpp"
#include "driver/decorating.hpp"
#include "engine/render/draw_list.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/diorama/location_plan.hpp"
#include "meta/loader.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "platform/gl/renderer.hpp"

namespace game {
namespace {

void BootFinished(driver::Player& player, const std::string& id) {
  player.SetLevel(12);
  SetLocationsReached(player, {id});
  SetLocationDone(player, id, 2);
  player.Boot();
}

// From the menu scene's first frames until the set stands. Budget: 150 ms. Timed once, since the last location's
// models stay in memory.
void LocationLoad(benchmark::State& state, const std::string& id) {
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

// A finished location's home view, with every customer in the queue.
void BootFullHome(driver::Player& player, const std::string& id) {
  BootFinished(player, id);
  WaitForHome(player);
  Que_System::Instance->Customization_Seq_Toggle(true);
  player.RunUntil([] { return std::ssize(Que_System::Instance->customersInQue) == kQueueLength; });
}

// With a full queue. Budget: 2 ms at the 99th percentile, 120 draw calls, 80,000 triangles, a whole frame in 1.35 bare
// loops and 50 ms of processor time, 250 MB.
void FinishedLocation(benchmark::State& state, const std::string& id) {
  while (state.KeepRunning()) {
    driver::Player player;
    BootFullHome(player, id);
    bench::MeasureLogic(state, player, [&player] { player.Wait(20); });
    bench::MeasureWholeFrames(state, player);
  }
}

// A finger swipes the home view to and fro for two seconds, with a full queue. Budget: a whole frame in 33 ms.
void SwipedLocation(benchmark::State& state, const std::string& id) {
  constexpr int kFrames = 120;
  constexpr int kFramesEachWay = 30;
  constexpr float kStep = 6;
  while (state.KeepRunning()) {
    driver::Player player;
    BootFullHome(player, id);
    bench::MeasureWholeFrames(state, player, [&player] {
      Vec2 finger = Vec2(bench::kSmallScreen) * Vec2(0.5f, 0.55f);
      player.Press(finger);
      for (int frame = 0; frame < kFrames; ++frame) {
        finger.x += frame / kFramesEachWay % 2 == 0 ? kStep : -kStep;
        player.Move(finger);
      }
      player.Release();
    });
  }
}

// The view turns and zooms from home to a close-up of the first prop, with a full queue. Budget: a whole frame in
// 33 ms.
void ZoomToProp(benchmark::State& state, const std::string& id) {
  constexpr double kSeconds = 1.5;
  while (state.KeepRunning()) {
    driver::Player player;
    BootFullHome(player, id);
    bench::MeasureWholeFrames(state, player, [&player] {
      Camera_Controller::Instance->Upgrades_Transition_From_Panel(Upgrades_Manager::Instance->upgrades_list.front(),
                                                                  true);
      player.Wait(kSeconds);
    });
  }
}

// Draws every location, twice over, with one renderer. Budget: 250 MB, and no growth from one round to the next.
void LocationsInTurn(benchmark::State& state) {
  while (state.KeepRunning()) {
    for (const char* counter : {"first_round_mb", "second_round_mb"}) {
      for (const std::string& id : driver::AuthoredLocations()) {
        driver::Player player;
        player.SetScreen(bench::kSmallScreen.x, bench::kSmallScreen.y);
        BootFinished(player, id);
        WaitForHome(player);
        DrawList list;
        DrawFrame(list);
        driver::OffscreenRenderer().DrawOffscreen(list);
      }
      state.counters[counter] = bench::ResidentMegabytes();
    }
    state.counters["peak_mb"] = bench::PeakMegabytes();
  }
}

const bool kRegistered = [] {
  for (const auto& [name, run] : {std::pair("LocationLoad/", &LocationLoad),
                                  {"FinishedLocation/", &FinishedLocation},
                                  {"SwipedLocation/", &SwipedLocation},
                                  {"ZoomToProp/", &ZoomToProp}}) {
    for (const std::string& id : driver::AuthoredLocations()) {
      benchmark::RegisterBenchmark((name + id).c_str(), run, id)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();
BENCHMARK(LocationsInTurn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
