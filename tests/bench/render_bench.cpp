#include <benchmark/benchmark.h>

#include "driver/decorating.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "meta/diorama/location_plan.hpp"
#include "platform/gl/renderer.hpp"

namespace game {
namespace {

constexpr glm::ivec2 kSmallScreen{540, 1170};

// Whole frames: the game's logic, the draw list and the real renderer.
void DrawFrames(benchmark::State& state, driver::Driver& driver) {
  driver.SetScreen(kSmallScreen.x, kSmallScreen.y);
  DrawList list;
  const auto frame = [&] {
    driver.Frames();
    DrawFrame(list);
    driver::OffscreenRenderer().DrawOffscreen(list);
  };
  // The first one compiles shaders and fills the atlas.
  frame();
  while (state.KeepRunning()) frame();
  state.counters["draw_calls"] = list.DrawCallCount();
  state.counters["triangles"] = list.TriangleCount();
}

// Budget: 3 draw calls.
void Draw600Tiles(benchmark::State& state) {
  driver::Driver driver;
  driver.Start();
  Node::Create("camera").Add<Camera>()->node().SetPosition({0, 0, -10});
  for (int i = 0; i < 600; ++i) {
    Node& tile = Node::Create("tile");
    tile.SetPosition(Vec3(i % 10 - 4.5, i / 10 % 20 - 9.5, i / 200) * 0.45f);
    tile.Add<SpriteRenderer>(Picture("ui/coin"), Vec2(0.45f));
    tile.Add<SpriteRenderer>(Picture("app/icon"), Vec2(0.3f));
  }
  DrawFrames(state, driver);
}

// Budget: 20 draw calls and 16 ms.
void DrawPuzzle(benchmark::State& state) {
  driver::Player player;
  player.SkipPerkPicks();
  player.BootAtLevel(40);
  player.WaitForBoard();
  player.Wait(3);
  DrawFrames(state, player);
}

// The argument switches shadows.
void DrawFinishedPark(benchmark::State& state) {
  driver::Player player;
  player.SetLevel(12);
  SetLocationsReached(player, {"PARK"});
  SetLocationDone(player, "PARK", 2);
  player.Boot();
  WaitForHome(player);
  player.Wait(40);
  quality::SetShadows(state.range(0) != 0 ? ShadowQuality::All : ShadowQuality::None);
  DrawFrames(state, player);
}

// What a first visit adds to a location's loading: later ones find its models already built.
void ReadPark(benchmark::State& state) {
  driver::Driver driver;
  driver.Start();
  while (state.KeepRunning()) benchmark::DoNotOptimize(ReadLocationPlan("locations/park.txt"));
}

BENCHMARK(Draw600Tiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(DrawPuzzle)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(DrawFinishedPark)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(ReadPark)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
