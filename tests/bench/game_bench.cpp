// The budgets of the game as a whole. Those of memory are right only when run on their own, with --benchmark_filter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "core/boot/loading_model.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "driver/bot.hpp"
#include "driver/decorating.hpp"
#include "driver/process.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/records.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/widgets.hpp"
#include "level/content/data_package.hpp"
#include "level/content/load_puzzle_content.hpp"
#include "level/content/puzzle_by_level_pool.hpp"
#include "meta/characters/que_system.hpp"
#include "platform/gl/renderer.hpp"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

// A line of /proc/self/status.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// Plays the first stage of a level on the largest pattern that ships.
void BootLargestBoard(driver::Player& player) {
  constexpr int kLevel = 200;
  player.Start();
  const auto package = FromJson<DataPackage>(Load_PuzzleContent::GetAllPuzzlesJsonString());
  const auto largest = std::ranges::max(package.entities, {}, [](const Entity& each) { return each.puzzleDataContent.tilesCount; });
  player.Kill();
  const PuzzleByLevelPool table{std::vector(430, PuzzlesByLevel{std::vector(3, largest.puzzleData.uid)})};
  player.SetConfig("puzzle_campaign_uids", ToJson(table));
  player.SkipPerkPicks();
  player.BootAtLevel(kLevel);
  player.WaitForBoard();
}

void BootFinishedLocation(driver::Player& player, const std::string& id) {
  constexpr std::size_t kFullQueue = 17;
  player.SetLevel(12);
  SetLocationsReached(player, {id});
  SetLocationDone(player, id, 2);
  player.Boot();
  WaitForHome(player);
  Que_System::Instance->Customization_Seq_Toggle(true);
  player.RunUntil([] { return Que_System::Instance->customersInQue.size() == kFullQueue; });
}

// Times every frame that `play` runs, first without the renderer and then with it.
void TimeFrames(benchmark::State& state, driver::Player& player, const std::function<void()>& play) {
  DrawList list;
  std::vector<double> logic;
  int drawCalls = 0;
  player.aroundFrame = [&](const std::function<void()>& frame) {
    logic.push_back(MillisecondsOf([&] {
      frame();
      DrawFrame(list);
    }));
    drawCalls = std::max(drawCalls, list.DrawCallCount());
  };
  std::vector<double> whole;
  while (state.KeepRunning()) {
    play();
    player.aroundFrame = [&](const std::function<void()>& frame) {
      whole.push_back(MillisecondsOf([&] {
        frame();
        DrawFrame(list);
        driver::OffscreenRenderer().DrawOffscreen(list);
      }));
    };
    player.SetScreen(540, 1170);
    player.Frames(240);
  }
  player.aroundFrame = {};
  state.counters["logic_p99_ms"] = Percentile(logic, 0.99);
  state.counters["whole_median_ms"] = Percentile(whole, 0.5);
  state.counters["draw_calls"] = drawCalls;
  state.counters["peak_mb"] = Megabytes("VmHWM");
}

// Budget: 1 ms at the 99th percentile, 20 draw calls, 16 ms for a whole frame, 250 MB.
void LargestBoardInPlay(benchmark::State& state) {
  driver::Player player;
  BootLargestBoard(player);
  state.counters["tiles"] = static_cast<double>(player.Tiles().size());
  TimeFrames(state, player, [&player] {
    for (int taps = 0; taps < 24; ++taps) {
      player.WaitForBoard();
      player.TakeBestTile();
      player.Wait(0.5);
    }
  });
}

// Budget: 2 ms at the 99th percentile, 25 ms for a whole frame, 250 MB.
void FinishedLocation(benchmark::State& state, const std::string& id) {
  driver::Player player;
  BootFinishedLocation(player, id);
  TimeFrames(state, player, [&player] { player.Wait(20); });
}

// Budget: nothing is laid out again.
void IdleFrame(benchmark::State& state) {
  driver::Player player;
  BootLargestBoard(player);
  player.Wait(3);
  DrawList list;
  DrawFrame(list);
  widgets::Counts() = {};
  while (state.KeepRunning()) {
    player.Frames();
    DrawFrame(list);
  }
  state.counters["texts_laid_out"] = static_cast<double>(widgets::Counts().texts);
  state.counters["rectangles_laid_out"] = static_cast<double>(widgets::Counts().rectangles);
}

// A new process, a GL context, the loading screen and its picture on disk. Budget: 0.5 s.
void LaunchToFirstFrame(benchmark::State& state) {
  while (state.KeepRunning()) {
    const driver::ScratchFolder data;
    driver::Process game({driver::BuiltProgram("tilebelt-driver"), "--data-dir", data.path(), "--size", "540x1170"},
                         "shot " + (data.path() / "first.png").string() + "\n");
    if (game.Finish().output.find("true") == std::string::npos) state.SkipWithError("no frame was drawn");
  }
}

// The argument counts the earlier launches. Budget: 300 ms at the first, 50 ms later.
void BuildAllModels(benchmark::State& state) {
  while (state.KeepRunning()) {
    driver::Player player;
    if (state.range(0) > 0) {
      player.Boot();
      player.Quit();
    }
    player.Launch();
    Clock::time_point frameStart;
    player.aroundFrame = [&frameStart](const std::function<void()>& frame) {
      frameStart = Clock::now();
      frame();
    };
    Game::Instance()->Initialized.Add(Game::Instance(), [&] {
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - frameStart).count());
    });
    player.RunUntil(Game::IsReady);
  }
}

// Budget: 10 ms.
void SaveAFewKeys(benchmark::State& state) {
  driver::Player player;
  player.BootAtLevel(20);
  Game::Instance()->Data().Save();
  while (state.KeepRunning()) {
    for (const ResourceType type : {ResourceType::Coin, ResourceType::Gem}) Wallet().Add(type, 1, ResourceFlow::DEBUG);
    Game::Instance()->Data().Save();
  }
}

// Budget: 5% more memory at level 200 than at level 20, and 200 seconds of game time for each real one.
void TwoHundredLevels(benchmark::State& state) {
  while (state.KeepRunning()) {
    driver::Bot bot;
    bot.Boot();
    const auto play = [&bot](int levels) {
      for (int level = 0; level < levels; ++level) {
        bot.FinishLevels(1);
        bot.Audit();
      }
    };
    double early = 0;
    const double milliseconds = MillisecondsOf([&] {
      play(20);
      early = Megabytes("VmRSS");
      play(180);
    });
    state.counters["level_20_mb"] = early;
    state.counters["level_200_mb"] = Megabytes("VmRSS");
    state.counters["game_per_real_second"] = clocks::UnscaledTime() * 1000 / milliseconds;
  }
}

BENCHMARK(LargestBoardInPlay)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(IdleFrame)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildAllModels)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(SaveAFewKeys)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TwoHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

const bool kRegistered = [] {
  for (const std::string& id : driver::AuthoredLocations()) {
    benchmark::RegisterBenchmark(("FinishedLocation/" + id).c_str(), FinishedLocation, id)->Iterations(1)->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace game
