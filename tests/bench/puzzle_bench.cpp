// The budgets of a frame of the puzzle.
#include "bench/measuring.hpp"
#include "driver/player.hpp"
#include "engine/data/records.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/frame_gate.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/widgets/widgets.hpp"
#include "level/content/data_package.hpp"
#include "level/content/load_puzzle_content.hpp"
#include "level/content/puzzle_by_level_pool.hpp"

namespace game {
namespace {

// Plays the first stage of a level on the largest pattern that ships.
void BootLargestBoard(driver::Player& player) {
  constexpr int kLevel = 200;
  player.Start();
  const auto package = FromJson<DataPackage>(Load_PuzzleContent::GetAllPuzzlesJsonString());
  const auto largest =
      std::ranges::max(package.entities, {}, [](const Entity& each) { return each.puzzleDataContent.tilesCount; });
  player.Kill();
  const PuzzleByLevelPool table{std::vector(430, PuzzlesByLevel{std::vector(3, largest.puzzleData.uid)})};
  player.SetConfig("puzzle_campaign_uids", ToJson(table));
  player.SkipPerkPicks();
  player.BootAtLevel(kLevel);
  player.WaitForBoard();
}

// Budget: 1 ms at the 99th percentile, 20 draw calls, a whole frame in one bare loop and 35 ms of processor time, 250
// MB. The whole frames are those of taking tiles, for a board where nothing moves draws next to nothing.
void LargestBoardInPlay(benchmark::State& state) {
  while (state.KeepRunning()) {
    driver::Player player;
    BootLargestBoard(player);
    state.counters["tiles"] = static_cast<double>(player.Tiles().size());
    bench::MeasureLogic(state, player, [&player] {
      for (int taps = 0; taps < 24; ++taps) {
        player.WaitForBoard();
        player.TakeBestTile();
        player.Wait(0.5);
      }
    });
    bench::MeasureWholeFrames(state, player, [&player] {
      for (int taps = 0; taps < 8; ++taps) {
        player.TakeBestTile();
        player.Wait(0.25);
      }
    });
  }
}

// The update, the draw list and the comparison that skips the drawing. Budget: nothing is laid out again, and no
// frame is presented.
void IdleFrame(benchmark::State& state) {
  driver::Player player;
  BootLargestBoard(player);
  player.Wait(3);
  FrameGate frames;
  frames.Pass();
  widgets::Counts() = {};
  while (state.KeepRunning()) {
    player.Frames();
    frames.Pass();
  }
  state.counters["texts_laid_out"] = static_cast<double>(widgets::Counts().texts);
  state.counters["rectangles_laid_out"] = static_cast<double>(widgets::Counts().rectangles);
  state.counters["presented"] = static_cast<double>(frames.passedCount() - 1);
}

// Budget: 3 draw calls.
void SixHundredTiles(benchmark::State& state) {
  while (state.KeepRunning()) {
    driver::Driver driver;
    driver.Start();
    Node::Create("camera").Add<Camera>()->node().SetPosition({0, 0, -10});
    for (int i = 0; i < 600; ++i) {
      Node& tile = Node::Create("tile");
      tile.SetPosition(Vec3(i % 10 - 4.5, i / 10 % 20 - 9.5, i / 200) * 0.45f);
      tile.Add<SpriteRenderer>(Picture("ui/coin"), Vec2(0.45f));
      tile.Add<SpriteRenderer>(Picture("app/icon"), Vec2(0.3f));
    }
    bench::MeasureLogic(state, driver, [&driver] { driver.Wait(2); });
    bench::MeasureWholeFrames(state, driver);
  }
}

BENCHMARK(LargestBoardInPlay)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(IdleFrame)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(SixHundredTiles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
