/*
 * Builds solids as meshes from rings of points that carry their own normals. RoundedBox, Revolve,
 * Extrude, Tube and Strip lay out the rings, Skin joins them, and Cap fills flat ends. Revolve and
 * Extrude take their normals from CornersOf, which needs a line without repeated neighbours, so
 * DropRepeats runs first. All rings of one solid must have the same number of points, and a ring
 * that goes right round ends with a copy of its first point.
 */
#include "engine/modelling/solids.hpp"

#include <numeric>

namespace engine::modelling {
namespace {

// Faces that meet at a sharper angle than this one's cosine keep a crease.
constexpr float kCrease = 0.6f;
constexpr float kTiny = 1e-5f;

struct Point {
  Vec3 position;
  Vec3 normal;
};
using Ring = std::vector<Point>;

// Positive when the corners run clockwise as seen from where the normals point; zero without an area.
float Facing(const Point& a, const Point& b, const Point& c) {
  const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
  // The cross product's length is twice the area, and below 1e-7 it counts as none. Summing three
  // normals lets a corner whose normal lies flat in the face be outvoted.
  return glm::length(across) < kTiny * kTiny * 1e3f ? 0 : glm::dot(across, a.normal + b.normal + c.normal);
}

// Joins each ring to the next. Neighbouring faces of one colour share their vertices.
void Skin(Mesh& mesh, const std::vector<Ring>& rings, const Coat& coat) {
  const int columns = static_cast<int>(rings.front().size());
  // The latest vertex made for each ring point, or -1. A new colour makes a new vertex, since a
  // vertex holds one colour.
  std::vector<int> made(rings.size() * columns, -1);
  const auto pointAt = [&](int at) -> const Point& { return rings[at / columns][at % columns]; };
  const auto addTriangle = [&](std::array<int, 3> corners, Color color) {
    const float facing = Facing(pointAt(corners[0]), pointAt(corners[1]), pointAt(corners[2]));
    // Drops what collapses to a line or a point: half of each face at a pole, and the faces
    // between the two corners of a crease.
    if (facing == 0) return;
    // So callers may list rings in either direction; the normals settle the winding.
    if (facing < 0) std::swap(corners[1], corners[2]);
    for (const int at : corners) {
      if (made[at] < 0 || mesh.vertices[made[at]].color != color) {
        made[at] = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back({.position = pointAt(at).position, .normal = pointAt(at).normal, .color = color});
      }
      mesh.indices.push_back(made[at]);
    }
  };
  int band = 0;
  for (int row = 0; row + 1 < std::ssize(rings); ++row) {
    const std::size_t before = mesh.indices.size();
    for (int column = 0; column + 1 < columns; ++column) {
      // With a width of 4 and two colours, columns 0 to 3 get the first, 4 to 7 the second, and 8
      // starts over.
      const Color color = coat.colors[(coat.banded ? band : column) / coat.width % coat.colors.size()];
      const int at = row * columns + column;
      addTriangle({at, at + 1, at + columns + 1}, color);
      addTriangle({at, at + columns + 1, at + columns}, color);
    }
    // Rows without a face, as at a crease, do not use up a colour.
    if (mesh.indices.size() > before) ++band;
  }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Fills an outline that runs from x toward z, by cutting off one corner after another.
void Cap(Mesh& mesh, const std::vector<Vec2>& outline, float height, float upward, Color color) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec2 p : outline) {
    mesh.vertices.push_back({.position = {p.x, height, p.y}, .normal = kUp * upward, .color = color});
  }
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // `left` holds the corners not yet cut, and each cut makes one triangle, so n corners give n -
  // 2. `tried` counts failures since the last cut; once it passes the number of corners left, the
  // next one is cut regardless, so the loop ends.
  for (std::size_t at = 0, tried = 0; left.size() > 2; at %= left.size()) {
    const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto isInside = [&](std::uint32_t index) {
      const Vec2 p = outline[index];
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // An outline that crosses itself has no ear; it is cut anyway.
    if ((Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, isInside)) && ++tried <= left.size()) {
      ++at;
      continue;
    }
    // x cross z points down, so an upward face takes its corners in reverse, to match the winding
    // in Skin.
    mesh.indices.insert(mesh.indices.end(),
                        {first + ear[1], first + ear[upward > 0 ? 0 : 2], first + ear[upward > 0 ? 2 : 0]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    tried = 0;
  }
}

struct Corner {
  Vec2 place;
  Vec2 normal;
  // Moves both of its edges outward by one.
  Vec2 mitre;
};

// The outward normals of a line that has the outside on its right. A crease gives two corners in one place.
std::vector<Corner> CornersOf(const std::vector<Vec2>& line, bool closed) {
  const int count = static_cast<int>(line.size());
  const auto normalOf = [&](int edge) {
    // The end points of an open line take the normal of their one edge; a closed line wraps round.
    edge = closed ? (edge + count) % count : std::clamp(edge, 0, count - 2);
    const Vec2 along = glm::normalize(line[(edge + 1) % count] - line[edge]);
    return Vec2(along.y, -along.x);
  };
  std::vector<Corner> corners;
  for (int i = 0; i < count; ++i) {
    const Vec2 before = normalOf(i - 1);
    const Vec2 after = normalOf(i);
    // For normals (1, 0) and (0, 1) this is (1, 1), one unit out for both edges. The floor of 0.3
    // keeps a very sharp corner from shooting far out.
    const Vec2 mitre = (before + after) / std::max(0.3f, 1 + glm::dot(before, after));
    if (glm::dot(before, after) < kCrease) {
      corners.insert(corners.end(), {{line[i], before, mitre}, {line[i], after, mitre}});
    } else {
      corners.push_back({line[i], glm::normalize(before + after), mitre});
    }
  }
  if (closed) corners.push_back(corners.front());
  return corners;
}

// Compares neighbours alone, so a last point equal to the first stays; Extrude removes that one
// itself.
void DropRepeats(std::vector<Vec2>& line) {
  line.erase(std::unique(line.begin(), line.end(), [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kTiny; }),
             line.end());
}

Vec2 OnCircle(int step, int steps) {
  // The remainder makes the last step equal the first exactly, which leaves no gap at the seam.
  const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
  return {std::cos(angle), std::sin(angle)};
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) { return glm::length(vector) > kTiny ? glm::normalize(vector) : fallback; }

// Adds the directions of the pieces before and after as unit vectors, so a long piece does not
// outweigh a short one. In a loop the last point is the first again, hence the neighbours one
// further in.
Vec3 Tangent(std::span<const Vec3> path, std::size_t at) {
  const std::size_t last = path.size() - 1;
  const Vec3 before = at > 0 ? path[at - 1] : path[IsLoop(path) ? last - 1 : 0];
  const Vec3 after = at < last ? path[at + 1] : path[IsLoop(path) ? 1 : last];
  return DirectionOr(DirectionOr(path[at] - before, kZero) + DirectionOr(after - path[at], kZero), kUp);
}

}  // namespace

Mesh RoundedBox(Vec3 size, float radius, int steps, Color color) {
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.0f - radius;
  const std::vector<Vec2> plan{{core.x, core.z}, {-core.x, core.z}, {-core.x, -core.z}, {core.x, -core.z}};
  if (radius <= 0) return Extrude(plan, size.y, 0, color);

  std::vector<Ring> rings;
  for (int row = 0; row < 2 * (steps + 1); ++row) {
    const bool upper = row > steps;
    // The rows climb from straight down to straight up, and the level row comes twice, at the
    // lower and the upper height, which makes the walls. With one step the tilts are -90, 0, 0 and
    // 90 degrees.
    const Vec2 tilt = OnCircle(3 * steps + row - (upper ? 1 : 0), 4 * steps);
    Ring& ring = rings.emplace_back();
    for (int column = 0; column < 4 * (steps + 1); ++column) {
      const int corner = column / (steps + 1);
      // A corner starts at the angle where the one before stopped: with one step the columns stand
      // at 0, 1, 1, 2, 2, 3, 3 and 4 quarter turns.
      const Vec2 round = OnCircle(column - corner, 4 * steps) * tilt.x;
      const Vec3 normal{round.x, tilt.y, round.y};
      ring.push_back(
          {Vec3(plan[corner].x, upper ? size.y - radius : radius, plan[corner].y) + normal * radius, normal});
    }
    ring.push_back(ring.front());
  }
  Mesh mesh;
  Skin(mesh, rings, {{color}});
  Cap(mesh, plan, 0, -1, color);
  Cap(mesh, plan, size.y, 1, color);
  return mesh;
}

Mesh Revolve(std::vector<Vec2> profile, int sides, const Coat& coat) {
  // An open profile is led to the axis at both ends: (1, 0), (1, 2) becomes (0, 0), (1, 0), (1,
  // 2), (0, 2). One that ends where it starts is already closed.
  if (profile.front() != profile.back()) {
    profile.insert(profile.begin(), {0, profile.front().y});
    profile.emplace_back(0, profile.back().y);
  }
  DropRepeats(profile);
  if (profile.size() < 2) return {};
  std::vector<Ring> rings;
  for (const Corner& corner : CornersOf(profile, false)) {
    // On the axis a nearly upright normal is made exactly so, or the columns would disagree at the
    // top of a ball. The tip of a steep cone keeps its slanted ones.
    const bool isPole = corner.place.x < kTiny && std::abs(corner.normal.y) > 0.9f;
    const Vec2 normal = isPole ? Vec2(0, glm::sign(corner.normal.y)) : corner.normal;
    Ring& ring = rings.emplace_back();
    for (int side = 0; side <= sides; ++side) {
      // Half a step round, so that a face rather than an edge looks to the front.
      const Vec2 round = OnCircle(2 * side + 1, 2 * sides);
      ring.push_back({{round.y * corner.place.x, corner.place.y, -round.x * corner.place.x},
                      {round.y * normal.x, normal.y, -round.x * normal.x}});
    }
  }
  Mesh mesh;
  Skin(mesh, rings, coat);
  return mesh;
}

Mesh Extrude(std::vector<Vec2> outline, float height, float bevel, Color color) {
  DropRepeats(outline);
  if (glm::distance(outline.front(), outline.back()) < kTiny) outline.pop_back();
  if (outline.size() < 3) return {};
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  // CornersOf and Cap both expect the outline to run from x toward z; a negative area means that
  // it runs the other way.
  if (area < 0) std::ranges::reverse(outline);

  // From bottom to top: flat face, wall, wall, flat face. The bevels lie between face and wall,
  // where shading blends the two normals, so they look round. With no bevel those rings coincide
  // and Skin drops the faces between.
  std::vector<Ring> rings(4);
  std::vector<Vec2> face;
  for (const Corner& corner : CornersOf(outline, true)) {
    const Vec2 inset = corner.place - corner.mitre * bevel;
    const Vec3 outward{corner.normal.x, 0, corner.normal.y};
    rings[0].push_back({{inset.x, 0, inset.y}, -kUp});
    rings[1].push_back({{corner.place.x, bevel, corner.place.y}, outward});
    rings[2].push_back({{corner.place.x, height - bevel, corner.place.y}, outward});
    rings[3].push_back({{inset.x, height, inset.y}, kUp});
    // Both corners of a crease have the same inset, which the cap needs just once.
    if (face.empty() || (inset != face.back() && inset != face.front())) face.push_back(inset);
  }
  Mesh mesh;
  Skin(mesh, rings, {{color}});
  Cap(mesh, face, 0, -1, color);
  Cap(mesh, face, height, 1, color);
  return mesh;
}

Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides, const Coat& coat) {
  std::vector<Ring> rings;
  Vec3 across = DirectionOr(glm::cross(Tangent(path, 0), kUp), kRight);
  for (std::size_t at = 0; at < path.size(); ++at) {
    const Vec3 along = Tangent(path, at);
    // Takes away from the previous ring's direction just the part that no longer fits, so the tube
    // does not twist at a bend.
    across = DirectionOr(across - along * glm::dot(across, along), across);
    const float radius = Lerp(startRadius, endRadius, static_cast<float>(at) / static_cast<float>(path.size() - 1));
    Ring& ring = rings.emplace_back();
    for (int side = 0; side <= sides; ++side) {
      const Vec2 round = OnCircle(side, sides);
      const Vec3 normal = across * round.x + glm::cross(along, across) * round.y;
      ring.push_back({path[at] + normal * radius, normal});
    }
  }
  if (!IsLoop(path)) {
    const auto tip = [&](std::size_t at, float reach) {
      // An open end closes in a blunt point half a radius further out, made of a ring whose points
      // are all in one place.
      return Ring(sides + 1, {path[at] + Tangent(path, at) * reach * 0.5f, Tangent(path, at) * glm::sign(reach)});
    };
    rings.insert(rings.begin(), tip(0, -startRadius));
    rings.push_back(tip(path.size() - 1, endRadius));
  }
  Mesh mesh;
  Skin(mesh, rings, coat);
  return mesh;
}

Mesh Strip(std::span<const Vec3> path, float width, const Coat& coat) {
  std::vector<Ring> rings;
  for (std::size_t at = 0; at < path.size(); ++at) {
    const Vec3 side = DirectionOr(glm::cross(Tangent(path, at), kUp), kRight) * width / 2.0f;
    rings.push_back({{path[at] - side, kUp}, {path[at] + side, kUp}});
  }
  Mesh mesh;
  Skin(mesh, rings, coat);
  return mesh;
}

// Points worked out round a circle can miss each other slightly, so this is looser than kTiny.
bool IsLoop(std::span<const Vec3> path) { return path.size() > 2 && glm::distance(path.front(), path.back()) < 1e-3f; }

std::vector<Vec3> Smoothed(std::vector<Vec3> path, int passes) {
  for (int pass = 0; pass < passes && path.size() > 2; ++pass) {
    std::vector<Vec3> cut;
    for (std::size_t i = 1; i < path.size(); ++i) {
      // A corner gives way to points a quarter of the way along the pieces beside it: a piece from
      // 0 to 4 leaves 1 and 3. An open path of 3 points grows to 4, then 6, then 10.
      cut.insert(cut.end(), {Lerp(path[i - 1], path[i], 0.25f), Lerp(path[i - 1], path[i], 0.75f)});
    }
    if (IsLoop(path)) {
      cut.push_back(cut.front());
    } else {
      cut.front() = path.front();
      cut.back() = path.back();
    }
    path = std::move(cut);
  }
  return path;
}

float PathLength(std::span<const Vec3> path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

Vec3 PointAlong(std::span<const Vec3> path, float distance) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float length = glm::distance(path[i - 1], path[i]);
    // With pieces of 3 and 4 and a distance of 5, the point lies 2 into the second. Pieces without
    // length are passed over, since no distance from 0 up is below 0.
    if (distance < length) return Lerp(path[i - 1], path[i], distance / length);
    distance -= length;
  }
  return path.back();
}

}  // namespace engine::modelling
