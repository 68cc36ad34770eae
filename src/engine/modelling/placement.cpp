/*
 * Works out where the copies of a line go. Repeats finds the line's one repeat option and calls
 * its function, which mostly leaves counting to Copies and supplies only the place of copy i out
 * of n. Mirrors, Shift and TurnAndScale give the other factors of a copy's transform, and the
 * caller multiplies them.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/modelling/shapes.hpp"
#include "engine/modelling/solids.hpp"

namespace engine::modelling {
namespace {

constexpr int kMostCopies = 1000;

Mat4 Placed(Vec3 position, float yaw = 0) {
  // The turn applies first and the move second, so a copy turns about its own origin.
  return glm::rotate(glm::translate(Mat4(1), position), glm::radians(yaw), kUp);
}

// `place` takes the number of a copy and their count.
template <class Place>
std::vector<Mat4> Copies(const Reader& reader, float count, Place place) {
  // Checked before the conversion to int, so that a huge number can neither overflow nor fill the
  // memory.
  if (count < 0 || count > kMostCopies) reader.line.Fail("a line makes from 0 to 1000 copies");
  // `place` receives the rounded count, so spacing fits the copies really made: 2.6 makes 3.
  count = std::round(count);
  std::vector<Mat4> copies;
  for (int i = 0; i < static_cast<int>(count); ++i) copies.push_back(place(static_cast<float>(i), count));
  return copies;
}

std::vector<Mat4> Row(const Reader& reader, std::string_view source) {
  auto row = reader.Numbers(source, 2, 4);
  // Offsets left out become 0.
  row.resize(4);
  // The row is centred on the origin: 4 copies 1.5 apart in x stand at -2.25, -0.75, 0.75 and
  // 2.25.
  return Copies(reader, row[0],
                [&](float i, float n) { return Placed(Vec3(row[1], row[2], row[3]) * (i - (n - 1) / 2)); });
}

std::vector<Mat4> Grid(const Reader& reader, std::string_view source) {
  const auto grid = reader.Numbers(source, 4, 4);
  // Each side is rounded before multiplying, so the rows come out full.
  const Vec2 count = glm::round(Vec2(grid[0], grid[1]));
  return Copies(reader, count.x * count.y, [&](float i, float) {
    // In a grid of 3 by 2, copy 4 is in column 1 of row 1; less the centre (1, 0.5) that leaves
    // (0, 0.5) steps. With no columns there are no copies, so nothing divides by 0.
    const Vec2 cell = Vec2(std::fmod(i, count.x), std::floor(i / count.x)) - (count - 1.0f) / 2.0f;
    return Placed({cell.x * grid[2], 0, cell.y * grid[3]});
  });
}

std::vector<Mat4> Ring(const Reader& reader, std::string_view source) {
  const auto ring = reader.Numbers(source, 2, 3);
  return Copies(reader, ring[0], [&](float i, float n) {
    // An arc has copies at both ends: 4 over 90 degrees stand at -45, -15, 15 and 45. A full ring
    // divides by n, as 360 would fall on the first copy again. The maximum avoids 0 / 0 for a
    // single copy.
    const float yaw = ring.size() == 3 ? ring[2] * (i / std::max(1.0f, n - 1) - 0.5f) : 360 * i / n;
    // Stepping back along z before the turn leaves each copy facing the centre.
    return Placed(kZero, yaw) * Placed(-kForward * ring[1]);
  });
}

std::vector<Mat4> Along(const Reader& reader, std::string_view source) {
  const auto path = ReadPath(reader, source);
  const float length = PathLength(path);
  // A path of 10 with a step of 3 gives 3.33, which rounds to 3 copies, each covering 3.33 of the
  // path; the step bends so that no gap is left.
  const float count = std::max(1.0f, length / std::max(0.01f, reader.NumberOr("step", 1)));
  return Copies(reader, count, [&](float i, float n) {
    const Vec3 from = PointAlong(path, length * i / n);
    const Vec3 to = PointAlong(path, length * (i + 1) / n);
    // Each copy sits midway between the ends of its piece with its x axis along it. The minus is
    // there because a positive yaw turns x toward -z. Slopes do not tilt it.
    return Placed((from + to) / 2.0f, -glm::degrees(std::atan2(to.z - from.z, to.x - from.x)));
  });
}

std::vector<Mat4> Scatter(const Reader& reader, std::string_view source) {
  const auto area = reader.Numbers(source, 2, 3);
  const auto random = [&reader](float low, float high) { return reader.scope.Random(low, high); };
  // The square root gives each copy an equal share of the circle's area: with 4 copies and radius
  // 2 the distances run from 0.71 to 1.87, so none lies outside.
  return Copies(reader, area[0], [&](float i, float n) {
    // In a circle the copies follow a sunflower's spiral, which spreads them evenly.
    const Vec3 place = area.size() == 3
                           ? Vec3{random(-0.5f, 0.5f) * area[1], 0, random(-0.5f, 0.5f) * area[2]}
                           : Vec3{std::cos(i * 2.4f), 0, std::sin(i * 2.4f)} * area[1] * std::sqrt((i + 0.5f) / n);
    return Placed(place, random(0, 360));
  });
}

std::vector<Mat4> Spots(const Reader& reader, std::string_view source) {
  std::vector<Mat4> copies;
  for (const Vec3 place : reader.Places(source)) copies.push_back(Placed(place));
  return copies;
}

// All copies share one place; options that use `i` or random draws set them apart.
std::vector<Mat4> InPlace(const Reader& reader, std::string_view source) {
  return Copies(reader, reader.Number(source), [](float, float) { return Mat4(1); });
}

}  // namespace

std::vector<Mat4> Repeats(const Reader& reader) {
  using Repeat = std::vector<Mat4> (*)(const Reader&, std::string_view);
  static constexpr std::array<std::pair<std::string_view, Repeat>, 7> kRepeats{{{"row", Row},
                                                                                {"grid", Grid},
                                                                                {"ring", Ring},
                                                                                {"along", Along},
                                                                                {"scatter", Scatter},
                                                                                {"spots", Spots},
                                                                                {"repeat", InPlace}}};
  std::optional<std::vector<Mat4>> copies;
  for (const auto& [name, repeat] : kRepeats) {
    const std::string* source = reader.line.Find(name);
    if (source && copies) reader.line.Fail("a line takes one repeat; put a group around it for another");
    if (source) copies = repeat(reader, *source);
  }
  // No repeat option means one copy, while a repeat of 0 gives an empty list and so none.
  return copies.value_or(std::vector{Mat4(1)});
}

std::vector<Mat4> Mirrors(const Statement& line) {
  // The plain copy comes first; x or z adds one image, xz adds three.
  std::vector<Mat4> mirrors{Mat4(1)};
  const std::string* axes = line.Find("mirror");
  if (!axes) return mirrors;
  if (!IsAmong(*axes, "x z xz")) line.Fail("mirror is x, z or xz");
  if (*axes != "z") mirrors.push_back(glm::scale(Mat4(1), {-1, 1, 1}));
  if (*axes != "x") mirrors.push_back(glm::scale(Mat4(1), {1, 1, -1}));
  if (*axes == "xz") mirrors.push_back(glm::scale(Mat4(1), {-1, 1, -1}));
  return mirrors;
}

Mat4 Shift(const Reader& reader) {
  // The separate x, y and z add to `at` and do not replace it.
  return Placed(reader.PlaceOr("at", kZero) +
                Vec3{reader.NumberOr("x", 0), reader.NumberOr("y", 0), reader.NumberOr("z", 0)});
}

Mat4 TurnAndScale(const Reader& reader) {
  const std::string* rotation = reader.line.Find("rot");
  const Mat4 yaw = Placed(kZero, reader.NumberOr("yaw", 0));
  // Scale applies first, along the part's own axes, then `rot`, then `yaw`, so `yaw` turns the
  // tilted part about the upright axis.
  return glm::scale(rotation ? yaw * glm::mat4_cast(FromEuler(reader.Triple(*rotation))) : yaw,
                    reader.TripleOr("scale", kOne));
}

}  // namespace engine::modelling
