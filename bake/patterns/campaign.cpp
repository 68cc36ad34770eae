/*
 * Fills a pool of patterns grade by grade, then spreads the pool over the levels and writes the
 * chosen uids into the campaign table. PatternMaker keeps drawing layouts until a grade has its
 * count, and Scheduler picks the cheapest pattern of the finished pool for a level and stage.
 * Making and scheduling draw from the same dice, so one extra draw shifts the results after it.
 * Patterns are linked by address, to their grade in kGrades and from the schedule into the pool,
 * so the pool must not grow once scheduling starts.
 */
#include "patterns/campaign.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "level/difficulty/hard_stages.hpp"
#include "patterns/builder.hpp"

namespace patterns {
namespace {

using enum game::PuzzleDifficulty;
using game::PuzzleGroup;

// The win rates leave room for the error of the measurement.
constexpr std::array<Grade, 8> kGrades{{
    {"starting stage 1", 9, EASY, PuzzleGroup::STARTING, {24, 36}, {7, 2}, {99, 100}},
    {"starting stage 2", 9, EASY, PuzzleGroup::STARTING, {42, 51}, {9, 2}, {94, 100}},
    {"starting stage 3", 7, MEDIUM, PuzzleGroup::STARTING, {66, 75}, {10, 2}, {84, 96}},
    {"stage 1", 190, EASY, PuzzleGroup::DEFAULT, {27, 60}, {7, 2}, {95, 100}},
    {"stage 2", 190, EASY, PuzzleGroup::DEFAULT, {48, 96}, {9, 2}, {86, 100}},
    {"stage 3", 170, MEDIUM, PuzzleGroup::DEFAULT, {69, 141}, {10, 2}, {64, 92}},
    {"hard stage 3", 70, HARD, PuzzleGroup::DEFAULT, {90, 180}, {12, 3}, {32, 68}},
    {"master", 6, MASTER, PuzzleGroup::DEFAULT, {150, 180}, {12, 3}, {8, 25}},
}};
// Grades are found by their position in kGrades, so its order matters: the starting stages, then
// the usual stages, then the hard one. With three stages a level, kHardGrade is index 6.
const std::span<const Grade> kStartingGrades = std::span(kGrades).subspan(0, game::kStagesPerLevel);
const std::span<const Grade> kUsualGrades = std::span(kGrades).subspan(game::kStagesPerLevel, game::kStagesPerLevel);
const Grade& kHardGrade = kGrades[2 * game::kStagesPerLevel];

constexpr int kLevels = 430;
// Levels count from 0. This bound is inclusive, while kGentleLevels is exclusive: 14 is the last
// gentle level.
constexpr int kLastStartingLevel = 10;
constexpr int kGentleLevels = 15;
// A firm rule: a pattern used on level 20 can return on level 61 at the earliest. kShapeRest only
// adds to the cost.
constexpr int kPatternRest = 40;
constexpr int kShapeRest = 6;

// These three follow the configuration's defaults: `hardLevelsList`, `puzzle_starting_uids`, and the uids that saved
// games may already hold for the last level.
constexpr std::array kListedHardLevels{7, 13, 24, 33, 48, 58};
// As many as the starting grades' counts together, 9 + 9 + 7 = 25. One is used up by each starting
// pick, and at() throws if the picks outnumber them.
constexpr std::array kStartingUids{"1661161899", "1661162123", "1661264211", "1650550381", "1650614900",
                                   "1650617608", "1650617896", "1649322509", "1649322756", "1649322993",
                                   "1649323703", "1649325004", "1649328303", "1661162264", "1661162404",
                                   "1661162619", "1661162735", "1661162911", "1661163008", "1661163150",
                                   "1661163322", "1661163423", "1661163510", "1661264237", "1661264263"};
constexpr std::array kLastLevelUids{"1651150500", "1651144479", "1644500181"};

class PatternMaker {
 public:
  PatternMaker(std::span<const Shape> shapes, Dice& dice) : _shapes(shapes), _dice(dice) {}

  // The shapes take turns, so that every one that suits the grade is used about as often.
  void Make(const Grade& grade, std::vector<Pattern>& patterns) {
    constexpr int kMaxRounds = 50;
    int made = 0;
    for (int turn = 0; made < grade.count; ++turn) {
      // Without this limit, a grade that no shape can meet would loop forever. With 10 shapes it
      // gives up at turn 501.
      if (turn > kMaxRounds * std::ssize(_shapes))
        throw std::runtime_error("too few shapes suit " + std::string(grade.title));
      if (auto pattern = TryMake(grade, NextShape())) {
        patterns.push_back(std::move(*pattern));
        ++made;
      }
    }
  }

 private:
  const Shape& NextShape() {
    // Draws without putting back, and refills only when the bag is empty. The bag carries over
    // from one grade to the next.
    if (_waiting.empty()) {
      for (const Shape& shape : _shapes) _waiting.push_back(&shape);
    }
    const auto next = _waiting.begin() + _dice.Below(static_cast<int>(_waiting.size()));
    const Shape& shape = **next;
    _waiting.erase(next);
    return shape;
  }

  std::optional<Pattern> TryMake(const Grade& grade, const Shape& shape) {
    constexpr int kAttempts = 30;
    constexpr int kTrialGames = 60;
    constexpr int kGames = 500;
    constexpr double kTrialError = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const auto layout = BuildLayout(shape, _dice.Between(grade.tiles.min, grade.tiles.max), _dice);
      // The builder may stop short of the tiles asked for, so the count is checked again. A layout
      // already accepted for any grade is refused, so no two patterns share one.
      if (!layout || !grade.tiles.Contains(layout->Tiles()) || _made.contains(*layout)) continue;
      // A short trial weeds out hopeless layouts before the long measurement. The margin allows
      // for its noise: a grade of 32 to 68 lets trials from 24 to 76 through, but the 500 games
      // must land within 32 to 68.
      const Range<double> promising{grade.winRate.min - kTrialError, grade.winRate.max + kTrialError};
      if (!promising.Contains(WinRate(*layout, grade.deal, kTrialGames, _dice))) continue;
      const double winRate = WinRate(*layout, grade.deal, kGames, _dice);
      if (!grade.winRate.Contains(winRate)) continue;
      _made.insert(*layout);
      return Pattern{.grade = &grade, .label = shape.name, .layout = *layout, .winRate = winRate};
    }
    return std::nullopt;
  }

  std::span<const Shape> _shapes;
  Dice& _dice;
  std::vector<const Shape*> _waiting;
  std::set<Layout> _made;
};

const Grade& GradeOf(int level, int stage) {
  // Asked first, so a hard stage overrides the starting grades too.
  if (game::IsHardStage(level, stage, true, kListedHardLevels)) return kHardGrade;
  return (level <= kLastStartingLevel ? kStartingGrades : kUsualGrades)[stage];
}

// From 0 for the smallest and easiest of its grade to 1.
double Effort(const Pattern& pattern) {
  const Grade& grade = *pattern.grade;
  // The cast keeps this from being an integer division. A hard pattern of 135 tiles has size 45 /
  // 90 = 0.5; a win rate of 59 gives risk 9 / 36 = 0.25, and so an effort of 0.375.
  const double size =
      static_cast<double>(pattern.layout.Tiles() - grade.tiles.min) / (grade.tiles.max - grade.tiles.min);
  const double risk = (grade.winRate.max - pattern.winRate) / (grade.winRate.max - grade.winRate.min);
  return (size + risk) / 2;
}

// Rises over the first part of the campaign and then varies from level to level.
double WantedEffort(int level, Dice& dice) {
  constexpr double kRampLevels = 150;
  // Returns before the dice are touched. Later, level 75 with a draw of 60 wants 0.5 * 60 / 100 =
  // 0.3.
  if (level < kGentleLevels) return 0;
  return std::min(1.0, level / kRampLevels) * dice.Between(20, 100) / 100;
}

class Scheduler {
 public:
  explicit Scheduler(std::vector<Pattern>& patterns) : _patterns(patterns) {}

  Pattern& Pick(int level, const Grade& grade, double effort) {
    // Efforts lie between 0 and 1, so an unused pattern that misses the wanted effort by 0.5 still
    // beats a perfect one used once, at 0.6.
    constexpr double kCostPerUse = 0.6;
    constexpr double kCostOfRecentShape = 1;
    Pattern* best = nullptr;
    double bestCost = 0;
    for (Pattern& pattern : _patterns) {
      if (pattern.grade != &grade) continue;
      const std::vector<int>& uses = _levelsOf[&pattern];
      // The last entry is the latest use only because levels are asked for in rising order. The
      // difference is 0 within a level, so its stages never share a pattern.
      if (!uses.empty() && level - uses.back() <= kPatternRest) continue;
      const auto shapeSeen = _lastLevelOfShape.find(pattern.label);
      const bool recent = shapeSeen != _lastLevelOfShape.end() && level - shapeSeen->second <= kShapeRest;
      const double cost = std::abs(Effort(pattern) - effort) + kCostPerUse * static_cast<double>(uses.size()) +
                          (recent ? kCostOfRecentShape : 0);
      // Only a lower cost replaces the best, so the earlier pattern wins a tie.
      if (!best || cost < bestCost) std::tie(best, bestCost) = std::pair(&pattern, cost);
    }
    if (!best) throw std::runtime_error("too few patterns of " + std::string(grade.title));
    _levelsOf[best].push_back(level);
    _lastLevelOfShape[best->label] = level;
    return *best;
  }

 private:
  std::vector<Pattern>& _patterns;
  std::map<const Pattern*, std::vector<int>> _levelsOf;
  std::map<std::string, int> _lastLevelOfShape;
};

// A uid is a time of creation: a batch a week, a pattern a minute.
std::string FreshUid(int index) {
  constexpr std::int64_t kFirstBatch = 1662365000;
  constexpr std::int64_t kWeek = 7 * 24 * 3600;
  constexpr std::int64_t kMinute = 60;
  constexpr int kBatch = 70;
  // Index 71 is the second pattern of the second batch: 1662365000 + 604800 + 60 = 1662969860. A
  // batch spans 69 minutes, far less than a week, so uids keep rising and never repeat.
  return std::to_string(kFirstBatch + index / kBatch * kWeek + index % kBatch * kMinute);
}

}  // namespace

std::span<const Grade> Grades() { return kGrades; }

Campaign MakeCampaign(std::span<const Shape> shapes, std::span<const TaggedPattern> tutorial, Dice& dice) {
  Campaign campaign;
  PatternMaker maker(shapes, dice);
  for (const Grade& grade : kGrades) maker.Make(grade, campaign.patterns);
  for (int index = 0; Pattern & pattern : campaign.patterns) pattern.uid = FreshUid(index++);

  const int firstLevel = static_cast<int>(tutorial.size()) / game::kStagesPerLevel;
  Scheduler scheduler(campaign.patterns);
  std::vector<const Pattern*> schedule;
  for (int level = firstLevel, startingUsed = 0; level < kLevels; ++level) {
    for (int stage = 0; stage < game::kStagesPerLevel; ++stage) {
      Pattern& pattern = scheduler.Pick(level, GradeOf(level, stage), WantedEffort(level, dice));
      if (pattern.grade->group == PuzzleGroup::STARTING) pattern.uid = kStartingUids.at(startingUsed++);
      // The uid belongs to the pattern, not to the level. The table is filled only after the whole
      // schedule is made, so a pattern that also appeared earlier shows its final uid there too.
      if (level == kLevels - 1) pattern.uid = kLastLevelUids.at(stage);
      schedule.push_back(&pattern);
    }
  }

  campaign.table.patterns.resize(kLevels);
  int slot = 0;
  const auto append = [&](const std::string& uid) {
    // The slot counter runs on from the tutorial into the schedule, and its quotient is the level.
    campaign.table.patterns[slot++ / game::kStagesPerLevel].uid.push_back(uid);
  };
  for (const TaggedPattern& pattern : tutorial) append(pattern.uid);
  for (const Pattern* pattern : schedule) append(pattern->uid);
  return campaign;
}

}  // namespace patterns
