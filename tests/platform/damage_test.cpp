#include "platform/gl/damage.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr PixelBox kFrame{{0, 0}, {540, 1170}};

Mark Square(std::uint64_t key, int x, int y, int side = 10) { return {key, {{x, y}, {x + side, y + side}}}; }

bool Covered(const std::vector<PixelBox>& boxes, const PixelBox& box) {
  return std::ranges::any_of(boxes, [&box](const PixelBox& each) { return each.Intersection(box) == box; });
}
bool Touched(const std::vector<PixelBox>& boxes, const PixelBox& box) {
  return std::ranges::any_of(boxes, [&box](const PixelBox& each) { return !each.Intersection(box).IsEmpty(); });
}

TEST(ChangedBoxes, CoverWhatEitherFrameLacksAndLeaveTheRest) {
  const Mark a = Square(1, 20, 20);
  const Mark b = Square(2, 200, 200);
  const Mark c = Square(3, 400, 900);
  const Mark movedB = Square(4, 300, 600);
  // Drawn over `a`, in the same place.
  const Mark overA = Square(5, 20, 20);
  struct Case {
    const char* what;
    std::vector<Mark> before;
    std::vector<Mark> now;
    std::vector<Mark> changed;
    std::vector<Mark> kept;
  };
  const Case cases[] = {
      {"nothing changed", {a, b, c}, {a, b, c}, {}, {a, b, c}},
      {"one moved", {a, b, c}, {a, movedB, c}, {b, movedB}, {a, c}},
      {"one went", {a, b, c}, {a, c}, {b}, {a, c}},
      {"one came", {a, c}, {a, b, c}, {b}, {a, c}},
      {"two swapped places", {a, overA, c}, {overA, a, c}, {a}, {c}},
      {"one came and another went", {a, b}, {b, c}, {a, c}, {b}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const std::vector<PixelBox> boxes = ChangedBoxes(each.before, each.now, kFrame, 4);
    if (each.changed.empty()) EXPECT_TRUE(boxes.empty());
    for (const Mark& mark : each.changed) EXPECT_TRUE(Covered(boxes, mark.box)) << mark.key;
    for (const Mark& mark : each.kept) EXPECT_FALSE(Touched(boxes, mark.box)) << mark.key;
  }
}

TEST(ChangedBoxes, AreFewAndApartAndStillCoverEveryChange) {
  std::vector<Mark> before;
  std::vector<Mark> now;
  for (int i = 0; i < 12; ++i) {
    before.push_back(Square(100 + i, 40 * i, 90 * i));
    now.push_back(Square(200 + i, 40 * i + 5, 90 * i + 5));
  }
  const std::vector<PixelBox> boxes = ChangedBoxes(before, now, kFrame, 4);
  EXPECT_LE(boxes.size(), 4U);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_TRUE(boxes[i].Intersection(boxes[j]).IsEmpty());
  }
  for (const auto* marks : {&before, &now}) {
    for (const Mark& mark : *marks) EXPECT_TRUE(Covered(boxes, mark.box)) << mark.key;
  }
  EXPECT_EQ(ChangedBoxes(before, now, kFrame, 1).size(), 1U);
}

TEST(ChangedBoxes, AreTheWholeFrameWhenMostOfItChangedOrTooMuchDid) {
  const Mark small = Square(1, 0, 0);
  EXPECT_EQ(ChangedBoxes(std::vector{small}, std::vector{Mark{2, kFrame}}, kFrame, 4), std::vector{kFrame});
  // A thousand that went and came are told apart however many they are, while the rest keep their order.
  std::vector<Mark> before{Square(10, 300, 300), Square(11, 300, 300)};
  std::vector<Mark> now = before;
  for (int i = 0; i < 1000; ++i) {
    before.push_back(Square(100 + i, 0, 0, 1));
    now.push_back(Square(5000 + i, 0, 0, 1));
  }
  const std::vector<PixelBox> few = ChangedBoxes(before, now, kFrame, 4);
  ASSERT_EQ(few.size(), 1U);
  EXPECT_LT(few.front().Area(), 100);
  // With the rest reordered as well, there are too many edits to find.
  std::swap(now[0], now[1]);
  EXPECT_EQ(ChangedBoxes(before, now, kFrame, 4), std::vector{kFrame});
  // Off the frame, a change draws nothing.
  EXPECT_EQ(ChangedBoxes({}, std::vector{Square(3, -100, -100)}, kFrame, 4), std::vector<PixelBox>());
}

// A frame with meshes is drawn again in tiles: few rectangles that share no pixel and cover every change, and little
// else.
TEST(ChangedTiles, AreFewAndApartAndCoverEveryChangeAndLittleElse) {
  struct Case {
    const char* what;
    std::vector<Mark> before;
    std::vector<Mark> now;
    int most;
  };
  std::vector<Case> cases{{"nothing changed", {Square(1, 5, 5)}, {Square(1, 5, 5)}, 16},
                          {"one moved within a tile", {Square(1, 5, 5)}, {Square(2, 8, 8)}, 16},
                          {"two far apart", {Square(1, 5, 5), Square(3, 500, 1100)}, {Square(2, 8, 8)}, 16}};
  Case scattered{"scattered and overlapping", {}, {}, 16};
  for (int i = 0; i < 60; ++i) {
    scattered.before.push_back(Square(100 + i, (i * 97) % 500, (i * 211) % 1100, 20 + i % 30));
    scattered.now.push_back(Square(200 + i, (i * 89) % 500, (i * 199) % 1100, 15 + i % 40));
  }
  cases.push_back(scattered);
  Case fewer = scattered;
  fewer.what = "the same in at most four";
  fewer.most = 4;
  cases.push_back(fewer);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const std::vector<PixelBox> boxes = ChangedTiles(each.before, each.now, kFrame, each.most);
    EXPECT_LE(std::ssize(boxes), each.most);
    long area = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      area += boxes[i].Area();
      EXPECT_EQ(boxes[i].Intersection(kFrame), boxes[i]);
      for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_TRUE(boxes[i].Intersection(boxes[j]).IsEmpty());
    }
    // What changed, pixel by pixel, lies in the tiles.
    long changed = 0;
    for (int y = 0; y < kFrame.high.y; y += 3) {
      for (int x = 0; x < kFrame.high.x; x += 3) {
        const PixelBox pixel{{x, y}, {x + 1, y + 1}};
        const auto reaches = [&pixel](const Mark& mark) { return !mark.box.Intersection(pixel).IsEmpty(); };
        const auto shared = [&](const Mark& mark) {
          return std::ranges::any_of(each.before, [&mark](const Mark& old) { return old.key == mark.key; }) &&
                 std::ranges::any_of(each.now, [&mark](const Mark& late) { return late.key == mark.key; });
        };
        bool differs = false;
        for (const auto* marks : {&each.before, &each.now}) {
          for (const Mark& mark : *marks) differs = differs || (reaches(mark) && !shared(mark));
        }
        if (!differs) continue;
        ++changed;
        EXPECT_TRUE(Covered(boxes, pixel)) << x << "," << y;
      }
    }
    if (changed == 0) EXPECT_TRUE(boxes.empty());
    // Unless fewer boxes are asked for than the changes lie apart in, they are far from the whole frame.
    if (each.most >= 16) EXPECT_LT(area, kFrame.Area() / 2);
  }
  // Changes within one tile draw that tile alone; two far apart, a tile each.
  EXPECT_EQ(ChangedTiles(cases[1].before, cases[1].now, kFrame, 16), (std::vector<PixelBox>{{{0, 0}, {32, 32}}}));
  EXPECT_EQ(ChangedTiles(cases[2].before, cases[2].now, kFrame, 16),
            (std::vector<PixelBox>{{{0, 0}, {32, 32}}, {{480, 1088}, {512, 1120}}}));
  // Most of the frame changed: the whole of it, in one go.
  EXPECT_EQ(ChangedTiles(std::vector{Square(1, 0, 0)}, std::vector{Mark{2, {{0, 0}, {540, 1100}}}}, kFrame, 16),
            std::vector{kFrame});
}

TEST(ChangedTilesAndWithin, SmoothOnlyWhatChangedAndWhatIsDrawnOverItInTheTiles) {
  // A mesh's mark moves within a tile; another stands still. From the third mark on, a picture over the meshes reaches
  // into that tile, and one far off reaches none.
  const Mark still = Square(9, 200, 200);
  const Mark over{50, {{20, 20}, {60, 60}}};
  const Mark farOff = Square(51, 400, 400);
  const std::vector<Mark> before{Square(1, 5, 5), still, over, farOff};
  const std::vector<Mark> now{Square(2, 8, 8), still, over, farOff};
  const ChangedRegion changed = ChangedTilesAndWithin(before, now, kFrame, 16, 2);
  EXPECT_EQ(changed.tiles, ChangedTiles(before, now, kFrame, 16));
  for (const PixelBox& box : changed.within) {
    EXPECT_TRUE(Covered(changed.tiles, box));
    for (const PixelBox& other : changed.within) EXPECT_TRUE(&box == &other || box.Intersection(other).IsEmpty());
  }
  for (const PixelBox& box : {before[0].box, now[0].box, over.box.Intersection({{0, 0}, {32, 32}})}) {
    for (int y = box.low.y; y < box.high.y; ++y) {
      for (int x = box.low.x; x < box.high.x; ++x) EXPECT_TRUE(Covered(changed.within, {{x, y}, {x + 1, y + 1}}));
    }
  }
  EXPECT_FALSE(Touched(changed.within, still.box));
  EXPECT_FALSE(Touched(changed.within, farOff.box));
  EXPECT_FALSE(Touched(changed.within, {{0, 24}, {8, 32}}));
  // Nothing changed: nothing at all; the whole frame: all of it.
  EXPECT_TRUE(ChangedTilesAndWithin(now, now, kFrame, 16, 2).within.empty());
  const std::vector<Mark> most{Mark{3, {{0, 0}, {540, 1100}}}, over};
  EXPECT_EQ(ChangedTilesAndWithin(before, most, kFrame, 16, 1).within, std::vector{kFrame});
}

TEST(JoinedBoxes, CoverTheSamePixelsInFewerBoxesThatShareNone) {
  // Tiles of 8 pixels as the shadows reach them: a run of three beside a lone one, a block of two rows, and an edge
  // tile cut short.
  const auto tile = [](int x, int y, int width = 8) { return PixelBox{{x * 8, y * 8}, {x * 8 + width, y * 8 + 8}}; };
  const std::vector<PixelBox> tiles{tile(2, 0), tile(0, 0), tile(1, 0), tile(5, 0),   tile(0, 3),
                                    tile(1, 3), tile(0, 4), tile(1, 4), tile(7, 4, 4)};
  const std::vector<PixelBox> joined = JoinedBoxes(tiles);
  EXPECT_EQ(joined.size(), 4U);
  long area = 0;
  for (const PixelBox& box : joined) area += box.Area();
  long tilesArea = 0;
  for (const PixelBox& box : tiles) tilesArea += box.Area();
  EXPECT_EQ(area, tilesArea);
  for (const PixelBox& box : tiles) EXPECT_TRUE(Covered(joined, box));
  for (std::size_t a = 0; a < joined.size(); ++a) {
    for (std::size_t b = a + 1; b < joined.size(); ++b) EXPECT_TRUE(joined[a].Intersection(joined[b]).IsEmpty());
  }
  EXPECT_TRUE(Covered(joined, {{0, 24}, {16, 40}}));
  EXPECT_TRUE(JoinedBoxes({}).empty());
}

}  // namespace
}  // namespace platform
