/*
 * Plays the game at random from one seed, which picks the starting level, each antic and the
 * pauses between them. A burst is a run of antics, then a level finished and an audit. An
 * exception ends the run and is thrown on with the command that replays it, so adding or
 * reordering draws from `_whims` changes what an old seed plays.
 */
#include "driver/monkey.hpp"

#include <fmt/format.h>

#include "driver/bot.hpp"
#include "driver/decorating.hpp"
#include "engine/scene/clock.hpp"

namespace driver {
namespace {

constexpr int kAnticsPerBurst = 250;
constexpr int kLevelsPerLocation = 47;
// The tutorials, the first unlocks, the mechanics, the campaign's end and master mode.
constexpr std::array kStartingLevels{0, 1, 2, 3, 5, 9, 17, 40, 85, 130, 190, 245, 330, 419, 420};
constexpr std::array kKeys{"escape", "space", "return", "down", "l", "k", "i", "o", "f", "keypad1", "keypad4", "z"};

class Monkey : public Bot {
 public:
  explicit Monkey(std::uint64_t monkeySeed) : _whims(monkeySeed) {
    seed = monkeySeed;
    // Seed 20 with these 15 levels picks index 5, which is level 9.
    const int level = kStartingLevels.at(monkeySeed % kStartingLevels.size());
    SetLevel(level, Tutorials::On);
    SetScreen(1080, Below(2) == 0 ? 1920 : 2400);
    if (level > kStartingLevels[3]) PrepareTown(level);
    Boot();
  }

  void Burst() {
    for (int antic = 0; antic < kAnticsPerBurst; ++antic) {
      Antic();
      // Either draw can be 0, so two antics may fall on the same frame.
      Frames(Below(3) == 0 ? Below(50) : Below(4));
    }
    FinishLevels(1);
    Audit();
  }

  double SecondsPlayed() const { return _earlierRuns + engine::clocks::UnscaledTime(); }

 private:
  int Below(std::size_t limit) { return static_cast<int>(_whims() % limit); }
  Vec2 Anywhere() {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler; arguments
    // in parentheses would not promise that.
    return {Below(static_cast<std::size_t>(engine::screen::Size().x)),
            Below(static_cast<std::size_t>(engine::screen::Size().y))};
  }

  void PrepareTown(int level) {
    std::vector<std::string> reached = AuthoredLocations();
    // Level 85 gives 85 / 47 + 1 = 2 locations reached. The last is then popped and stays
    // unfinished, while those before it are marked done.
    reached.resize(std::min<std::size_t>(reached.size(), level / kLevelsPerLocation + 1));
    SetLocationsReached(*this, reached);
    reached.pop_back();
    for (const std::string& id : reached) SetLocationDone(*this, id);
    SetPurse(*this, Below(120), Below(1500));
  }

  // Mostly something that would answer, since blind taps seldom get anywhere.
  Vec2 SomeTarget() {
    const auto tiles = FreeTiles();
    if (!tiles.empty() && Below(3) > 0) return tiles[Below(tiles.size())].centre;
    const auto buttons = Buttons();
    return !buttons.empty() && Below(6) > 0 ? buttons[Below(buttons.size())].centre : Anywhere();
  }

  void Antic() {
    // Out of 200 rolls, 160 tap, 25 of them twice, and a single one relaunches.
    const int roll = Below(200);
    const Vec2 target = SomeTarget();
    if (roll < 160) {
      for (int taps = roll < 25 ? 2 : 1; taps > 0; --taps) TapAt(target);
    } else if (roll < 175) {
      Drag(target, Anywhere());
    } else if (roll < 185) {
      Press(target);
      Frames(Below(40));
      Below(2) == 0 ? Cancel() : Release();
    } else if (roll < 192) {
      Key(kKeys.at(Below(kKeys.size())));
    } else if (roll < 199) {
      Away(Below(2) == 0 ? Below(5) : Below(200000));
    } else {
      // Banked before the run ends, because the engine's clock counts only the current run. After
      // `Kill`, `Relaunch` finds nothing running and skips `Quit`.
      _earlierRuns = SecondsPlayed();
      if (Below(2) == 0) Kill();
      Relaunch(Below(100000));
    }
  }

  std::mt19937_64 _whims;
  double _earlierRuns = 0;
};

}  // namespace

double RunMonkey(std::uint64_t seed, int bursts) try {
  Monkey monkey(seed);
  for (int burst = 0; burst < bursts; ++burst) monkey.Burst();
  return monkey.SecondsPlayed();
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}\nReplay with: tilebelt-bot monkey {} 1 {}", error.what(), seed, bursts));
}

}  // namespace driver
