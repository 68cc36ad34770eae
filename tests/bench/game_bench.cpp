// The budgets of the game as a whole: launching, saving and a long run.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <vector>

#include "bench/measuring.hpp"
#include "core/boot/loading_model.hpp"
#include "core/config/remote_bounds.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "driver/bot.hpp"
#include "driver/player.hpp"
#include "driver/process.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/scene/clock.hpp"
#include "kit/pellora.hpp"
#include "platform/storage/preference_store.hpp"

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

// A player's store after a session, with the pattern package in it, opened as at a launch: read, checked and copied
// whole beside itself. Budget: 25 ms.
void OpenLivedInStore(benchmark::State& state) {
  driver::Player player;
  player.BootAtLevel(200);
  const std::filesystem::path file = player.Files().Folder() / "preferences.db";
  player.Quit();
  while (state.KeepRunning()) {
    const platform::PreferenceStore store(file);
    benchmark::DoNotOptimize(store.Keys().size());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

// Budget: 5% more memory at level 200 than at level 20, and 200 seconds of game time for each real one. Memory is
// read after every level and compared as the medians of levels 11 to 30 and 181 to 200, since one reading depends on
// the scene and the location it falls in, which moves it by some 10%.
void TwoHundredLevels(benchmark::State& state) {
  constexpr int kLevels = 200;
  constexpr int kAround = 10;
  while (state.KeepRunning()) {
    driver::Bot bot;
    bot.Boot();
    std::vector<double> resident;
    const double milliseconds = bench::MillisecondsOf([&] {
      for (int level = 0; level < kLevels; ++level) {
        bot.FinishLevels(1);
        bot.Audit();
        resident.push_back(bench::ResidentMegabytes());
      }
    });
    const auto medianAround = [&resident](int level) {
      std::vector<double> near(resident.begin() + level - kAround, resident.begin() + level + kAround);
      std::ranges::nth_element(near, near.begin() + kAround);
      return near[kAround];
    };
    state.counters["level_20_mb"] = medianAround(20);
    state.counters["level_200_mb"] = medianAround(kLevels - kAround);
    state.counters["game_per_real_second"] = clocks::UnscaledTime() * 1000 / milliseconds;
  }
}

// A document of that many keys that the game does not know, which cost one line on stderr however many there are.
// Its time grows with the size of the document, not with the square of it.
void ReadLargeRemoteDocument(benchmark::State& state) {
  std::string document = "{";
  for (int key = 0; key < state.range(0); ++key)
    document += fmt::format(R"("unknown_{}": {{"values": [{}]}},)", key, key);
  document += R"("initial_coins": 500})";
  driver::GameDriver game;
  game.Start();
  while (state.KeepRunning()) {
    kit::Pellora::init({.remoteDocument = document});
    if (kit::Pellora::gameConfig().initial_coins != 500) state.SkipWithError("the known key was not read");
  }
  state.counters["bytes"] = static_cast<double>(document.size());
}

// The VIP offer and its confirmation with every remote text that they show at its bound, the terms full of
// placeholders. The longest frame by the wall clock from each tap that opens one until it stands, "offer_ms" and
// "confirmation_ms". Budget: 16.7 ms, one frame.
void VipScreensWithLongestTexts(benchmark::State& state) {
  const auto words = [](std::size_t characters, std::string_view word) {
    std::string text;
    while (text.size() + word.size() <= characters) text += word;
    return text;
  };
  while (state.KeepRunning()) {
    driver::Player player;
    player.Start();
    std::string vip = kit::Pellora::builtInConfig().vipSettings;
    for (const char* member :
         {"vipDialogTopDescriptionText", "vipDialogBottomDescriptionText", "vipPurchaseConfirmationText"}) {
      const std::size_t at = vip.find(':', vip.find(member)) + 1;
      vip.replace(at, vip.find(',', at) - at, fmt::format(R"( "{}")", words(kLongestTextInJson, "VIP ")));
    }
    player.SetConfig("vipSettings", vip);
    player.SetConfig("vip_buy_description", words(LongestText("vip_buy_description"), "{0} {1} {2} terms "));
    player.SetConfig("privacy_policy_url", "https://example.invalid/" + std::string(2'000, 'a'));
    player.Kill();
    player.SetLevel(4);
    player.Boot();
    player.Tap("tab_shop");
    player.Wait(1);

    double longest = 0;
    player.aroundFrame = [&longest](const std::function<void()>& frame) {
      longest = std::max(longest, bench::MillisecondsOf(frame));
    };
    player.Tap("get_vip_offer");
    player.Wait(1);
    state.counters["offer_ms"] = std::exchange(longest, 0);
    player.Tap("get_vip");
    player.WaitForButton("vip_purchase");
    player.Wait(1);
    state.counters["confirmation_ms"] = longest;
    player.aroundFrame = {};
  }
}

// A level whose tables read in play are at their bound: hard levels and the mechanics of each band, read as each
// level and stage starts. The longest frame by the wall clock from entering the level to the end of its first stage,
// "longest_ms". Budget: 16.7 ms, one frame.
void LevelWithLargestTables(benchmark::State& state) {
  const auto filled = [](std::string_view key, std::string_view head, std::string_view item, std::string_view tail) {
    std::string text(head);
    while (text.size() + 2 * item.size() + 1 + tail.size() <= LongestText(key)) text.append(item).append(",");
    return text.append(item).append(tail);
  };
  while (state.KeepRunning()) {
    driver::Player player;
    player.Start();
    player.SetConfig("hardLevelsList", filled("hardLevelsList", R"({"values": [)", "100000", "]}"));
    const std::string band =
        R"({"level_min": 0, "chances": [[0, 50], [1, 50], [2, 0], [3, 0], [1000, 0], [1001, 0], [1002, 0], [4, 0]]})";
    player.SetConfig("mechanics_chance_story", filled("mechanics_chance_story", "[", band, "]"));
    player.Kill();
    player.SkipPerkPicks();
    player.SetLevel(60);
    player.Boot();
    double longest = 0;
    player.aroundFrame = [&longest](const std::function<void()>& frame) {
      longest = std::max(longest, bench::MillisecondsOf(frame));
    };
    player.EnterLevel();
    player.WinStage();
    state.counters["longest_ms"] = longest;
    player.aroundFrame = {};
  }
}

BENCHMARK(LaunchToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildAllModels)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OpenLivedInStore)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveAFewKeys)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadLargeRemoteDocument)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(VipScreensWithLongestTexts)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(LevelWithLargestTables)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(TwoHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
