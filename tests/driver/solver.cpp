/*
 * Searches for a winning order by playing the board out many times with some chance mixed in.
 * Solve starts each attempt from a fresh Line, and PlayOut extends it one match at a time, trying
 * every kind on a copy and keeping a cheap one. Line holds the rules: what may be taken, how
 * matches clear the belt and when it is lost. Wins replays a given order through the same rules.
 */
#include "driver/solver.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <random>

namespace driver {
namespace {

constexpr int kMatch = 3;
constexpr int kAttempts = 400;

// A position with numbers for tags, part of the way through an order.
class Line {
 public:
  // Kinds are numbered by first appearance, so tags a, b, a become 0, 1, 0. The belt's tags are
  // numbered before _onBelt gets its size, as the belt may hold a kind that no tile has. The
  // Position is kept by pointer and must outlive the line.
  explicit Line(const Position& position) : _position(&position), _taken(position.tiles.size()) {
    std::map<std::string, int> numbers;
    const auto number = [&numbers](const std::string& tag) {
      return numbers.emplace(tag, numbers.size()).first->second;
    };
    for (const Position::Tile& tile : position.tiles) _kinds.push_back(number(tile.tag));
    for (const std::string& tag : position.belt) number(tag);
    _onBelt.resize(numbers.size());
    for (const std::string& tag : position.belt) Receive(number(tag));
  }

  const std::vector<int>& order() const { return _order; }
  int kindCount() const { return static_cast<int>(_onBelt.size()); }
  int beltSize() const { return _beltSize; }
  bool IsLost() const { return _lost; }
  // Every tile has to be taken; what is left on the belt does not matter.
  bool IsWon() const { return !_lost && _order.size() == _taken.size(); }

  bool IsUncovered(int tile) const {
    return !_taken[tile] &&
           std::ranges::all_of(_position->tiles[tile].under, [this](int over) { return _taken[over] != 0; });
  }

  void Take(int tile) {
    if (_lost) return;
    // takable counts only for the first move, the one about to be played; later ones assume that
    // the hold has passed. A wrong move loses the line for good.
    _lost = !IsUncovered(tile) || (_order.empty() && !_position->tiles[tile].takable);
    if (_lost) return;
    _taken[tile] = 1;
    _order.push_back(tile);
    Receive(_kinds[tile]);
    // Checked after a match has cleared. With 7 slots and 6 tiles on the belt, a tile that
    // completes a match leaves 4, while any other makes 7 and loses.
    _lost = _beltSize >= _position->beltSlots;
  }

  // Digs out the least buried tiles of a kind until they match. False when there are none left.
  bool Match(int kind, std::mt19937& dice) {
    // Takes at least one tile, then goes on until none of the kind is on the belt. It also stops
    // with true when the line is lost, so callers must check IsLost.
    for (const std::size_t before = _order.size(); !_lost && (_order.size() == before || _onBelt[kind] != 0);) {
      const int tile = LeastBuried(kind, dice);
      if (tile < 0) return false;
      Dig(tile);
    }
    return true;
  }

 private:
  void Receive(int kind) {
    ++_beltSize;
    if (++_onBelt[kind] < kMatch) return;
    _onBelt[kind] = 0;
    _beltSize -= kMatch;
  }

  void Dig(int tile) {
    for (const int over : _position->tiles[tile].under) {
      // Checked for each cover in turn, because digging out one may already have taken another
      // that lay over it.
      if (!_taken[over] && !_lost) Dig(over);
    }
    Take(tile);
  }

  int LeastBuried(int kind, std::mt19937& dice) const {
    constexpr unsigned kPerCover = 16;
    int best = -1;
    unsigned bestDepth = std::numeric_limits<unsigned>::max();
    for (int tile = 0; tile < std::ssize(_kinds); ++tile) {
      if (_kinds[tile] != kind || _taken[tile]) continue;
      // Chance adds 0 to 15 and each remaining cover 16, so it only decides between tiles with
      // equally many covers: one cover gives at least 16, none at most 15. Covers of covers are
      // not counted.
      unsigned depth = dice() % kPerCover;
      for (const int over : _position->tiles[tile].under) depth += _taken[over] ? 0 : kPerCover;
      if (_order.empty() && !_position->tiles[tile].takable) depth += kPerCover;
      if (depth < bestDepth) std::tie(best, bestDepth) = std::pair(tile, depth);
    }
    return best;
  }

  const Position* _position;
  std::vector<int> _kinds;
  std::vector<char> _taken;
  std::vector<int> _onBelt;
  std::vector<int> _order;
  int _beltSize = 0;
  bool _lost = false;
};

// Match after match, each the one that leaves the belt emptiest, give or take some chance.
Line PlayOut(Line line, unsigned chance, std::mt19937& dice) {
  constexpr unsigned kPerBeltTile = 10;
  while (!line.IsWon()) {
    Line best = line;
    unsigned bestCost = std::numeric_limits<unsigned>::max();
    for (int kind = 0; kind < line.kindCount(); ++kind) {
      Line next = line;
      if (!next.Match(kind, dice) || next.IsLost()) continue;
      // A belt tile costs 10. With a chance of 5 the dice add at most 4 and never outweigh a tile;
      // with 34 they add up to 33 and can outweigh three.
      const unsigned cost = static_cast<unsigned>(next.beltSize()) * kPerBeltTile + dice() % chance;
      if (cost < bestCost) std::tie(best, bestCost) = std::pair(std::move(next), cost);
    }
    // No kind could be matched without losing, so the line ends here.
    if (best.order().size() == line.order().size()) break;
    line = std::move(best);
  }
  return line;
}

}  // namespace

std::vector<int> Solve(const Position& position) {
  constexpr unsigned kLeastChance = 5;
  constexpr unsigned kChanceSpread = 30;
  // The fixed seed makes the same position give the same order on every run.
  std::mt19937 dice(1);
  const Line start(position);
  std::vector<int> longest;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // After the first attempts, another opening move each time.
    Line opening = start;
    // Guards the remainder against an empty board, which counts as won at once and returns an
    // empty order.
    const int first = position.tiles.empty() ? -1 : attempt % static_cast<int>(position.tiles.size());
    if (attempt > kAttempts / 4 && first >= 0 && position.tiles[first].takable && start.IsUncovered(first))
      opening.Take(first);

    const Line line = opening.IsLost() ? opening : PlayOut(opening, kLeastChance + attempt % kChanceSpread, dice);
    if (line.IsWon()) return line.order();
    if (line.order().size() > longest.size()) longest = line.order();
  }
  return longest;
}

// An order that stops short does not win, nor does one that repeats a tile or takes a covered one.
// Indexes must lie within the position's tiles.
bool Wins(const Position& position, std::span<const int> order) {
  Line line(position);
  for (const int tile : order) line.Take(tile);
  return line.IsWon();
}

}  // namespace driver
