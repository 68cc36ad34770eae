// The long runs: the whole campaign from a fresh install, and the monkey.
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

#include "driver/arguments.hpp"
#include "driver/bot.hpp"
#include "driver/monkey.hpp"
#include "engine/scene/clock.hpp"
#include "level/master/master_mode.hpp"
#include "meta/loader.hpp"

namespace {

constexpr std::string_view kUsage = R"(usage: tilebelt-bot campaign [SEED [LEVELS]]
       tilebelt-bot monkey [FIRST_SEED [SEEDS [BURSTS]]]
  campaign  plays from a fresh install with seed SEED (1), LEVELS levels (425: the campaign and five master levels)
  monkey    shakes the game with seeds FIRST_SEED (0) onwards, SEEDS of them (15), BURSTS bursts of nonsense each (3))";
constexpr std::string_view kModes[] = {"campaign", "monkey"};
// Far more than a night's run, and small enough that a seed past the last one is still a number.
constexpr int kMostSeeds = 1'000'000'000;
constexpr int kMostLevels = 1'000'000;
constexpr int kMostBursts = 1'000'000;
constexpr int kMonkeySeeds = 15;
constexpr int kMonkeyBursts = 3;
// The master levels are added to this for the default run, 420 + 5 = 425, which the usage text
// spells out and must keep in step with.
constexpr int kCampaignLevels = 420;
constexpr int kMasterLevels = 5;
constexpr int kLocations = 9;
constexpr int kLevelsPerReport = 20;

// The second number in statm is the resident size in pages, so the first is read and overwritten.
// With pages of 4096 bytes, 50,000 pages give 204.8. If the file cannot be read the result is 0.
double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The text follows "The bot never", so it has to begin with a verb in the past tense.
void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("The bot never {}.", what));
}

// Makes sure that the long run really met the features it is meant to cover. A bot that wins
// without ever using a booster or running out of hearts fails here.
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
    // One level at a time, so that the audit follows each and a fault is caught close to the level
    // that caused it.
    bot.FinishLevels(1);
    bot.Audit();
    // Reports every twentieth level and the last: a run of 45 prints after 20, 40 and 45.
    if (done % kLevelsPerReport != 0 && done != levels) continue;
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
    fmt::print("level {:3}  {:7}  {:5.1f} h of game time in {:4.0f} s  {:.1f} MB\n", done,
               game::Loader::Create_Location_Data().location_current, engine::clocks::UnscaledTime() / 3600,
               real.count(), ResidentMegabytes());
    // Output sent to a file is buffered, and without this a long run would show no progress until
    // much later.
    std::fflush(stdout);
  }
  for (const auto& [deed, times] : bot.tally) fmt::print("{} {}, ", deed, times);
  fmt::print("\n");
  // A shorter run cannot be expected to have reached master mode, so the check is left out for it.
  if (levels > kCampaignLevels) CheckWholeCampaign(bot);
}

// A seed that fails is printed and counted, and the next one still runs. Its playing time is not
// added, because the exception comes before the sum.
bool Shake(int firstSeed, int seeds, int bursts) {
  double seconds = 0;
  int failures = 0;
  // The largest first seed and the largest number of seeds add up to 2,000,000,000, which still
  // fits an int.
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

int main(int count, char** arguments) {
  return driver::RunProgram("tilebelt-bot", kUsage, {arguments, arguments + count}, [](driver::Arguments& read) {
    if (read.Choice("MODE", kModes) == "monkey") {
      const int first = read.OptionalNumber("FIRST_SEED", 0, kMostSeeds, 0);
      const int seeds = read.OptionalNumber("SEEDS", 1, kMostSeeds, kMonkeySeeds);
      const int bursts = read.OptionalNumber("BURSTS", 1, kMostBursts, kMonkeyBursts);
      // The numbers are captured by value, so the job does not depend on the locals of this
      // function. One failed seed is enough for exit status 1.
      return driver::Work([=] { return Shake(first, seeds, bursts) ? 0 : 1; });
    }
    const int seed = read.OptionalNumber("SEED", 0, kMostSeeds, 1);
    const int levels = read.OptionalNumber("LEVELS", 1, kMostLevels, kCampaignLevels + kMasterLevels);
    return driver::Work([=] {
      PlayCampaign(seed, levels);
      return 0;
    });
  });
}
