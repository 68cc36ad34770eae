// The budgets of the game as a whole: launching, saving and a long run.
#include <benchmark/benchmark.h>
#include <chrono>

#include "bench/measuring.hpp"
#include "core/boot/loading_model.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "driver/bot.hpp"
#include "driver/process.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/scene/clock.hpp"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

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
    const double milliseconds = bench::MillisecondsOf([&] {
      play(20);
      early = bench::ResidentMegabytes();
      play(180);
    });
    state.counters["level_20_mb"] = early;
    state.counters["level_200_mb"] = bench::ResidentMegabytes();
    state.counters["game_per_real_second"] = clocks::UnscaledTime() * 1000 / milliseconds;
  }
}

BENCHMARK(LaunchToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildAllModels)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(SaveAFewKeys)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TwoHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
