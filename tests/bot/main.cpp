// The long runs: the whole campaign from a fresh install, and the monkey.
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

#include "driver/bot.hpp"
#include "driver/monkey.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/errors.hpp"
#include "level/master/master_mode.hpp"
#include "meta/loader.hpp"

namespace {

constexpr char kUsage[] =
    "usage: tilebelt-bot campaign [SEED [LEVELS]]\n"
    "       tilebelt-bot monkey [FIRST_SEED [SEEDS [BURSTS]]]";
constexpr int kCampaignLevels = 420;
constexpr int kMasterLevels = 5;
constexpr int kLocations = 9;
constexpr int kLevelsPerReport = 20;

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("The bot never {}.", what));
}

void CheckWholeCampaign(driver::Bot& bot) {
  Require(game::MasterMode::IsMasterMode(), "reached master mode");
  Require(std::ssize(game::Loader::Create_Location_Data().location_progress) == kLocations,
          "reached the last location");
  for (const char* deed : {"perk_card_0", "perk_cover", "booster_undo", "booster_move", "booster_shuffle", "play_on",
                           "exit", "restart", "wait_for_hearts", "store_confirm", "claim"}) {
    Require(bot.tally[deed] > 0, fmt::format("used \"{}\"", deed));
  }
}

void PlayCampaign(int seed, int levels) {
  const auto start = std::chrono::steady_clock::now();
  driver::Bot bot;
  bot.seed = seed;
  bot.Boot();
  bot.OpenBooks();
  for (int done = 1; done <= levels; ++done) {
    bot.FinishLevels(1);
    bot.Audit();
    if (done % kLevelsPerReport != 0 && done != levels) continue;
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
    fmt::print("level {:3}  {:7}  {:5.1f} h of game time in {:4.0f} s  {:.1f} MB\n", done,
               game::Loader::Create_Location_Data().location_current, engine::clocks::UnscaledTime() / 3600,
               real.count(), ResidentMegabytes());
    std::fflush(stdout);
  }
  for (const auto& [deed, times] : bot.tally) fmt::print("{} {}, ", deed, times);
  fmt::print("\n");
  if (levels > kCampaignLevels) CheckWholeCampaign(bot);
}

bool Shake(int firstSeed, int seeds, int bursts) {
  double seconds = 0;
  int failures = 0;
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    try {
      seconds += driver::RunMonkey(seed, bursts);
    } catch (const std::exception& error) {
      ++failures;
      fmt::print("{}\n", error.what());
    }
  }
  fmt::print("{} of {} seeds failed; the others played {:.1f} h of game time\n", failures, seeds, seconds / 3600);
  return failures == 0;
}

}  // namespace

int main(int count, char** arguments) try {
  engine::GuardStandardStreams();
  const std::string_view mode = count > 1 ? arguments[1] : "";
  const auto number = [&](int index, int fallback) { return index < count ? std::stoi(arguments[index]) : fallback; };
  if (mode == "monkey") return Shake(number(2, 0), number(3, 15), number(4, 3)) ? 0 : 1;
  if (mode != "campaign") {
    engine::WriteErrorLine(kUsage);
    return 2;
  }
  PlayCampaign(number(2, 1), number(3, kCampaignLevels + kMasterLevels));
  return 0;
} catch (const std::exception& error) {
  engine::WriteErrorLine(error.what());
  return 1;
}
