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
  std::vector<Mark> before;
  std::vector<Mark> now;
  for (int i = 0; i < 1000; ++i) {
    before.push_back(Square(i, 0, 0, 1));
    now.push_back(Square(5000 + i, 0, 0, 1));
  }
  EXPECT_EQ(ChangedBoxes(before, now, kFrame, 4), std::vector{kFrame});
  // Off the frame, a change draws nothing.
  EXPECT_EQ(ChangedBoxes({}, std::vector{Square(3, -100, -100)}, kFrame, 4), std::vector<PixelBox>());
}

}  // namespace
}  // namespace platform
