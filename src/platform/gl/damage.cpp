#include "platform/gl/damage.hpp"

#include <algorithm>
#include <optional>
#include <tuple>

namespace platform {
namespace {

// Past this many marks that differ, a frame is drawn whole: finding which ones would cost more than it saves.
constexpr int kMostEdits = 400;
// Boxes this close are drawn as one, since each box draws all its passes again.
constexpr int kNearness = 16;
// A frame that has to draw most of its pixels again draws all of them, in one go.
constexpr double kMostShare = 0.6;
// Tiles share no pixel and cost little beyond their pixels.
constexpr double kMostTiledShare = 0.85;
// In pixels: the side of the smallest tiles that a frame is drawn again in.
constexpr int kSmallestTile = 32;
// In pixels: the side of the tiles of what changed within those.
constexpr int kSmallTile = 8;
// Up to this many rectangles for each one asked for are joined; past that, the tiles are made larger first.
constexpr int kJoinedPerBox = 4;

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

// The same, when the marks that both frames have come in the same order and the rest merely went or came: then those
// are the fewest edits, however many there are. Returns false when the shared marks changed their order.
bool GoneAndCome(std::span<const Mark> before, std::span<const Mark> now, std::vector<int>& removed,
                 std::vector<int>& added) {
  const auto sorted = [](std::span<const Mark> marks) {
    std::vector<std::pair<std::uint64_t, int>> keys;
    keys.reserve(marks.size());
    for (int i = 0; i < std::ssize(marks); ++i) keys.emplace_back(marks[i].key, i);
    std::ranges::sort(keys);
    return keys;
  };
  const auto earlier = sorted(before);
  const auto later = sorted(now);
  // Equal keys are paired first to first, the rest of either side has no partner.
  std::vector<int> partner(before.size(), -1);
  std::vector<bool> paired(now.size(), false);
  for (std::size_t a = 0, b = 0; a < earlier.size() && b < later.size();) {
    if (earlier[a].first < later[b].first) {
      ++a;
    } else if (later[b].first < earlier[a].first) {
      ++b;
    } else {
      partner[earlier[a++].second] = later[b].second;
      paired[later[b++].second] = true;
    }
  }
  int last = -1;
  for (int i = 0; i < std::ssize(before); ++i) {
    if (partner[i] < 0) continue;
    if (partner[i] < last) return false;
    last = partner[i];
  }
  for (int i = 0; i < std::ssize(before); ++i) {
    if (partner[i] < 0) removed.push_back(i);
  }
  for (int i = 0; i < std::ssize(now); ++i) {
    if (!paired[i]) added.push_back(i);
  }
  return true;
}

bool Near(const PixelBox& a, const PixelBox& b) {
  return a.low.x < b.high.x + kNearness && b.low.x < a.high.x + kNearness && a.low.y < b.high.y + kNearness &&
         b.low.y < a.high.y + kNearness;
}

// The rectangles, apart from one another, that cover the tiles of `size` pixels that any of `boxes` reaches: runs of
// tiles along each row, run on into the next row while they span the same tiles.
std::vector<PixelBox> TilesCovering(std::span<const PixelBox> boxes, const PixelBox& frame, int size) {
  const glm::ivec2 tiles = (frame.high - frame.low + size - 1) / size;
  std::vector<char> reached(static_cast<std::size_t>(tiles.x) * tiles.y, 0);
  for (const PixelBox& box : boxes) {
    const glm::ivec2 low = (box.low - frame.low) / size;
    const glm::ivec2 high = (box.high - frame.low + size - 1) / size;
    for (int y = low.y; y < high.y; ++y) {
      std::fill_n(reached.begin() + static_cast<long>(y) * tiles.x + low.x, high.x - low.x, 1);
    }
  }
  return TileRuns(
      glm::ivec2(0), tiles,
      [&](glm::ivec2 tile) { return reached[static_cast<std::size_t>(tile.y) * tiles.x + tile.x] != 0; },
      [&](glm::ivec2 from, glm::ivec2 to) {
        return PixelBox{frame.low + from * size, glm::min(frame.low + (to + 1) * size, frame.high)};
      });
}

// The marks of either frame that the other lacks; false when there are too many to tell apart.
bool Changes(std::span<const Mark> before, std::span<const Mark> now, std::vector<int>& removed,
             std::vector<int>& added) {
  return GoneAndCome(before, now, removed, added) || Differences(before, now, kMostEdits, removed, added);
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

namespace {

bool Overlap(const PixelBox& a, const PixelBox& b) { return !a.Intersection(b).IsEmpty(); }

// Adds the box joined with every one it reaches, so that it stands apart from all the others.
template <class Reaches>
void AddApart(std::vector<PixelBox>& boxes, PixelBox box, Reaches reaches) {
  for (auto other = boxes.begin(); other != boxes.end();) {
    if (reaches(*other, box)) {
      box = box.Union(*other);
      boxes.erase(other);
      other = boxes.begin();
    } else {
      ++other;
    }
  }
  boxes.push_back(box);
}

// Joins the two that grow least by being joined, until there are few enough; joining can make one reach another.
template <class Reaches>
void JoinDownTo(std::vector<PixelBox>& boxes, int most, Reaches reaches) {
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
    AddApart(boxes, joined, reaches);
  }
}

// Boxes that together cover more than this share of the frame are not worth drawing one by one.
std::vector<PixelBox> OrWholeFrame(std::vector<PixelBox> boxes, const PixelBox& frame, double share) {
  long area = 0;
  for (const PixelBox& box : boxes) area += box.Area();
  if (static_cast<double>(area) > share * static_cast<double>(frame.Area())) return {frame};
  return boxes;
}

// The boxes of the marks of either frame that the other lacks; nothing when there are too many to tell apart.
std::optional<std::vector<PixelBox>> ChangedMarks(std::span<const Mark> before, std::span<const Mark> now) {
  std::vector<int> removed;
  std::vector<int> added;
  if (!Changes(before, now, removed, added)) return std::nullopt;
  std::vector<PixelBox> boxes;
  boxes.reserve(removed.size() + added.size());
  for (const int index : removed) boxes.push_back(before[index].box);
  for (const int index : added) boxes.push_back(now[index].box);
  return boxes;
}

}  // namespace

std::vector<PixelBox> ChangedTiles(std::span<const Mark> before, std::span<const Mark> now, const PixelBox& frame,
                                   int most) {
  const std::optional<std::vector<PixelBox>> boxes = ChangedMarks(before, now);
  if (!boxes) return {frame};
  if (boxes->empty()) return {};
  return OrWholeFrame(CoveringTiles(*boxes, frame, most), frame, kMostTiledShare);
}

ChangedRegion ChangedTilesAndWithin(std::span<const Mark> before, std::span<const Mark> now, const PixelBox& frame,
                                    int most, std::size_t from) {
  std::optional<std::vector<PixelBox>> boxes = ChangedMarks(before, now);
  if (!boxes) return {{frame}, {frame}};
  if (boxes->empty()) return {};
  std::vector<PixelBox> tiles = OrWholeFrame(CoveringTiles(*boxes, frame, most), frame, kMostTiledShare);
  if (tiles.size() == 1 && tiles.front() == frame) return {tiles, tiles};
  for (std::size_t i = from; i < now.size(); ++i) {
    for (const PixelBox& tile : tiles) {
      if (const PixelBox part = now[i].box.Intersection(tile); !part.IsEmpty()) boxes->push_back(part);
    }
  }
  std::vector<PixelBox> within;
  within.reserve(boxes->size());
  for (const PixelBox& box : *boxes) {
    if (const PixelBox part = box.Intersection(frame); !part.IsEmpty()) within.push_back(part);
  }
  return {std::move(tiles), JoinedBoxes(TilesCovering(within, frame, kSmallTile))};
}

std::vector<PixelBox> CoveringTiles(std::span<const PixelBox> boxes, const PixelBox& frame, int most) {
  std::vector<PixelBox> within;
  within.reserve(boxes.size());
  for (const PixelBox& box : boxes) {
    if (const PixelBox part = box.Intersection(frame); !part.IsEmpty()) within.push_back(part);
  }
  if (within.empty()) return {};
  // Larger tiles give fewer rectangles; the last few are joined two by two, so that none shares a pixel with another.
  for (int size = kSmallestTile;; size *= 2) {
    std::vector<PixelBox> runs = TilesCovering(within, frame, size);
    if (std::ssize(runs) > kJoinedPerBox * std::max(most, 1)) continue;
    JoinDownTo(runs, most, Overlap);
    return runs;
  }
}

std::vector<PixelBox> ChangedBoxes(std::span<const Mark> before, std::span<const Mark> now, const PixelBox& frame,
                                   int most) {
  const std::optional<std::vector<PixelBox>> changed = ChangedMarks(before, now);
  if (!changed) return {frame};
  std::vector<PixelBox> boxes;
  for (const PixelBox& mark : *changed) {
    const PixelBox box = mark.Intersection(frame);
    if (!box.IsEmpty()) AddApart(boxes, box, Near);
  }
  JoinDownTo(boxes, most, Near);
  return OrWholeFrame(std::move(boxes), frame, kMostShare);
}

std::vector<PixelBox> JoinedBoxes(std::vector<PixelBox> boxes) {
  const auto join = [&boxes](auto across, auto along) {
    std::ranges::sort(
        boxes, {}, [&](const PixelBox& box) { return std::tuple(across(box.low), across(box.high), along(box.low)); });
    std::vector<PixelBox> joined;
    for (const PixelBox& box : boxes) {
      if (box.IsEmpty()) continue;
      PixelBox* last = joined.empty() ? nullptr : &joined.back();
      if (last != nullptr && across(last->low) == across(box.low) && across(last->high) == across(box.high) &&
          along(last->high) == along(box.low)) {
        *last = last->Union(box);
      } else {
        joined.push_back(box);
      }
    }
    boxes = std::move(joined);
  };
  const auto x = [](glm::ivec2 at) { return at.x; };
  const auto y = [](glm::ivec2 at) { return at.y; };
  join(y, x);
  join(x, y);
  return boxes;
}

}  // namespace platform
