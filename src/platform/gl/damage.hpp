// Where a frame differs from the one before. Each thing that a frame draws leaves a mark: a key that is the same
// whenever it would draw the same pixels, and the box of pixels it can reach. Marks that both frames share, in the same
// order, draw the same picture; the rest is what has to be drawn again. Plain data: it needs no graphics device.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/math/math.hpp"

namespace platform {

// Pixels from `low` up to, and without, `high`, counted from the bottom left.
struct PixelBox {
  glm::ivec2 low{0};
  glm::ivec2 high{0};

  static PixelBox Around(const engine::Box2& box, int margin);
  bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
  long Area() const { return IsEmpty() ? 0 : long{high.x - low.x} * (high.y - low.y); }
  PixelBox Union(const PixelBox& other) const;
  PixelBox Intersection(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

struct Mark {
  std::uint64_t key = 0;
  PixelBox box;
};

// At most `most` boxes, apart from one another, that cover every mark of either frame that the other lacks. None when
// the frames are the same; the whole `frame` when too much differs to be worth telling apart.
std::vector<PixelBox> ChangedBoxes(std::span<const Mark> before, std::span<const Mark> now, const PixelBox& frame,
                                   int most);

// The same in at most `most` rectangles of whole tiles, which share no pixel and cover little more than the marks do.
std::vector<PixelBox> ChangedTiles(std::span<const Mark> before, std::span<const Mark> now, const PixelBox& frame,
                                   int most);

// The same, and within those rectangles, in rectangles of small tiles that share no pixel: the pixels that the changed
// marks reach, and those that the marks of `now` from `from` on reach. All of the rectangles when they are the whole
// frame.
struct ChangedRegion {
  std::vector<PixelBox> tiles;
  std::vector<PixelBox> within;
};
ChangedRegion ChangedTilesAndWithin(std::span<const Mark> before, std::span<const Mark> now, const PixelBox& frame,
                                    int most, std::size_t from);

// At most `most` rectangles of whole tiles of `frame`, which share no pixel, that cover all of `boxes`.
std::vector<PixelBox> CoveringTiles(std::span<const PixelBox> boxes, const PixelBox& frame, int most);

// The pixels of `boxes`, which share none, in fewer boxes: those of a row that have the same height and touch are
// joined, and so are those of the rows above that then have the same width and touch.
std::vector<PixelBox> JoinedBoxes(std::vector<PixelBox> boxes);

// Rectangles apart from one another that cover the tiles from `first` up to, and without, `last` for which `reached`
// holds: runs of them along each row, run on into the next rows while they span the same tiles. `pixels` gives the
// pixels of a run of tiles within a row, from its first to its last.
template <class Reached, class Pixels>
std::vector<PixelBox> TileRuns(glm::ivec2 first, glm::ivec2 last, const Reached& reached, const Pixels& pixels) {
  std::vector<PixelBox> runs;
  // Those of the row before, which may still run on.
  std::vector<std::size_t> open;
  std::vector<std::size_t> stillOpen;
  for (int y = first.y; y < last.y; ++y) {
    stillOpen.clear();
    for (int x = first.x; x < last.x;) {
      if (!reached(glm::ivec2(x, y))) {
        ++x;
        continue;
      }
      int end = x;
      while (end < last.x && reached(glm::ivec2(end, y))) ++end;
      const PixelBox run = pixels(glm::ivec2(x, y), glm::ivec2(end - 1, y));
      std::size_t joined = runs.size();
      for (const std::size_t index : open) {
        if (runs[index].low.x == run.low.x && runs[index].high.x == run.high.x) joined = index;
      }
      if (joined < runs.size()) {
        runs[joined].high.y = run.high.y;
      } else {
        runs.push_back(run);
      }
      stillOpen.push_back(joined);
      x = end;
    }
    std::swap(open, stillOpen);
  }
  return runs;
}

// Mixes the bytes of `value`, which has no padding, into `key`.
template <class T>
void Mix(std::uint64_t& key, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  std::size_t i = 0;
  for (; i + 8 <= sizeof(T); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    key = (key ^ word) * 0x9E3779B97F4A7C15ULL;
    key ^= key >> 29;
  }
  for (; i < sizeof(T); ++i) key = (key ^ bytes[i]) * 0x100000001B3ULL;
}
inline constexpr std::uint64_t kFirstKey = 0xCBF29CE484222325ULL;

}  // namespace platform
