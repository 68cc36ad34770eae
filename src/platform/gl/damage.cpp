#include "platform/gl/damage.hpp"

#include <algorithm>

namespace platform {
namespace {

// Past this many marks that differ, a frame is drawn whole: finding which ones would cost more than it saves.
constexpr int kMostEdits = 400;
// Boxes this close are drawn as one, since each box draws all its passes again.
constexpr int kNearness = 16;
// A frame that has to draw most of its pixels again draws all of them, in one go.
constexpr double kMostShare = 0.6;

// The marks of each frame that are in no longest run of marks the two share: the fewest edits, found diagonal by
// diagonal.
// Returns false when there are more than `most` of them.
bool Differences(std::span<const Mark> before, std::span<const Mark> now, int most, std::vector<int>& removed,
                 std::vector<int>& added) {
  // Each new key costs at least one edit: counting them first spares the search when there are plainly too many.
  std::vector<std::uint64_t> earlier(before.size());
  std::ranges::transform(before, earlier.begin(), &Mark::key);
  std::ranges::sort(earlier);
  const auto isNew = [&earlier](const Mark& mark) { return !std::ranges::binary_search(earlier, mark.key); };
  if (std::ranges::count_if(now, isNew) > most / 2) return false;
  const int n = static_cast<int>(before.size());
  const int m = static_cast<int>(now.size());
  const auto same = [&](int x, int y) { return before[x].key == now[y].key; };
  // The furthest x on each diagonal k = x - y, after each number of edits; the rounds are kept to trace the way back.
  std::vector<std::vector<int>> rounds;
  std::vector<int> furthest(2 * most + 3, 0);
  const int offset = most + 1;
  for (int d = 0; d <= most; ++d) {
    for (int k = -d; k <= d; k += 2) {
      int x = k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]) ? furthest[offset + k + 1]
                                                                                         : furthest[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && same(x, y)) {
        ++x;
        ++y;
      }
      furthest[offset + k] = x;
      if (x < n || y < m) continue;
      // Back from the end, one edit a round.
      for (int round = d; round > 0; --round) {
        const std::vector<int>& earlier = rounds[round - 1];
        const auto at = [&](int diagonal) { return earlier[diagonal + round - 1]; };
        const int diagonal = x - y;
        const bool down = diagonal == -round || (diagonal != round && at(diagonal - 1) < at(diagonal + 1));
        const int fromDiagonal = down ? diagonal + 1 : diagonal - 1;
        const int fromX = at(fromDiagonal);
        const int fromY = fromX - fromDiagonal;
        if (down) {
          added.push_back(fromY);
        } else {
          removed.push_back(fromX);
        }
        x = fromX;
        y = fromY;
      }
      return true;
    }
    rounds.emplace_back(furthest.begin() + offset - d, furthest.begin() + offset + d + 1);
  }
  return false;
}

bool Near(const PixelBox& a, const PixelBox& b) {
  return a.low.x < b.high.x + kNearness && b.low.x < a.high.x + kNearness && a.low.y < b.high.y + kNearness &&
         b.low.y < a.high.y + kNearness;
}

}  // namespace

PixelBox PixelBox::Around(const engine::Box2& box, int margin) {
  return {glm::ivec2(glm::floor(box.min)) - margin, glm::ivec2(glm::ceil(box.max)) + margin};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {glm::min(low, other.low), glm::max(high, other.high)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const {
  return {glm::max(low, other.low), glm::min(high, other.high)};
}

std::vector<PixelBox> ChangedBoxes(std::span<const Mark> before, std::span<const Mark> now, const PixelBox& frame,
                                   int most) {
  std::vector<int> removed;
  std::vector<int> added;
  if (!Differences(before, now, kMostEdits, removed, added)) return {frame};
  std::vector<PixelBox> boxes;
  const auto take = [&](const Mark& mark) {
    PixelBox box = mark.box.Intersection(frame);
    if (box.IsEmpty()) return;
    // Whatever the new box now reaches joins it, until it is apart from all the others.
    for (auto other = boxes.begin(); other != boxes.end();) {
      if (Near(*other, box)) {
        box = box.Union(*other);
        boxes.erase(other);
        other = boxes.begin();
      } else {
        ++other;
      }
    }
    boxes.push_back(box);
  };
  for (const int index : removed) take(before[index]);
  for (const int index : added) take(now[index]);
  // The two that grow least by being joined are joined, until there are few enough.
  while (std::ssize(boxes) > std::max(most, 1)) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    long leastGrowth = -1;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const long growth = boxes[a].Union(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
        if (leastGrowth < 0 || growth < leastGrowth) {
          leastGrowth = growth;
          best = {a, b};
        }
      }
    }
    const PixelBox joined = boxes[best.first].Union(boxes[best.second]);
    boxes.erase(boxes.begin() + static_cast<long>(best.second));
    boxes.erase(boxes.begin() + static_cast<long>(best.first));
    // Joining can make it reach another.
    take({.box = joined});
  }
  long area = 0;
  for (const PixelBox& box : boxes) area += box.Area();
  if (static_cast<double>(area) > kMostShare * static_cast<double>(frame.Area())) return {frame};
  return boxes;
}

}  // namespace platform
