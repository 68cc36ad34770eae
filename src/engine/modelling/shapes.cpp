/*
 * Builds the mesh for one line that names a built-in shape. MakeShape finds the verb in kKinds,
 * rejects unknown options and extra words, and calls the ShapeMaker method listed there; that
 * method reads its words through the Reader and passes outlines, profiles or paths to the solids.
 * Grade then applies `taper` and `top` to the finished vertices. Default face counts and rounding
 * depend on size times `scale`, so they suit the size at which the shape ends up.
 */
#include "engine/modelling/shapes.hpp"

#include <map>

#include "engine/modelling/solids.hpp"

namespace engine::modelling {
namespace {

constexpr int kMostSides = 96;
// Measured after enlarging, so it is divided by the scale: at scale 2 the shape itself gets 0.025.
constexpr float kEdgeRadius = 0.05f;
// Thinner parts keep sharp edges: nobody would see the rounding, and it costs four times the triangles.
constexpr float kThinnestRounded = 0.13f;

// Normals go through the inverse transpose, so that they stay at right angles to a surface
// stretched unevenly. `by` must have an inverse, and since the triangles keep their order, one
// that mirrors would turn the faces inside out.
void Stretch(Mesh& mesh, const glm::mat3& by) {
  const glm::mat3 normals = glm::transpose(glm::inverse(by));
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.position = by * vertex.position;
    vertex.normal = glm::normalize(normals * vertex.normal);
  }
}

glm::mat3 Diagonal(Vec3 v) { return {v.x, 0, 0, 0, v.y, 0, 0, 0, v.z}; }
Vec2 AtAngle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

class ShapeMaker {
 public:
  ShapeMaker(const Reader& reader, float scale) : _reader(reader), _line(reader.line), _scale(scale) {}

  Mesh Box() const {
    const Vec3 size = Size();
    const float radius = Rounding(std::min({size.x, size.y, size.z}));
    // The comparisons add up to one, two or three faces round an edge: an enlarged radius of 0.05
    // gets one, 0.2 two and 0.4 three.
    return RoundedBox(size, radius, 1 + (radius * _scale > 0.11f) + (radius * _scale > 0.35f), Paint(1));
  }

  Mesh Slab() const {
    const Vec3 size = Size();
    const float radius = std::min({_reader.NumberOr("r", std::min(size.x, size.z) / 4), size.x / 2, size.z / 2});
    const int steps = std::max(1, Sides(radius) / 4);
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 centre = glm::sign(AtAngle(45 + 90 * Share(corner, 1))) * (Vec2(size.x, size.z) / 2.0f - radius);
      for (int step = 0; step <= steps; ++step) {
        outline.push_back(centre + AtAngle(90 * Share(corner * steps + step, steps)) * radius);
      }
    }
    // `r` rounds the corners of the plan, so the bevel ignores it. At 0.13, the thinnest height
    // that gets a bevel, two of 0.05 still fit.
    return Extrude(outline, size.y, size.y * _scale < kThinnestRounded ? 0 : kEdgeRadius / _scale, Paint(1));
  }

  Mesh Cylinder() const {
    const auto size = _reader.Numbers(_line.Word(0), 2, 3);
    const float low = size[0], height = size[1], high = size.size() == 3 ? size[2] : low;
    const float edge = std::min({Rounding(std::min(height, high * 0.7f)), high, height / 2});
    std::vector<Vec2> profile{{low, 0}};
    const int bands = _line.Find("bands") ? Count("parts", 6) : 1;
    for (int band = 1; band <= bands; ++band) {
      profile.push_back(Lerp(Vec2(low, 0), Vec2(high, height - edge), Share(band, bands)));
    }
    // Halfway round a quarter circle the corner is cut back by 1 - cos 45°, about 0.29 of the
    // radius.
    if (edge * _scale > 0.1f) profile.emplace_back(high - edge * 0.29f, height - edge * 0.29f);
    profile.emplace_back(high - edge, height);
    return Turned(profile, std::max(low, high), 1);
  }

  Mesh Cone() const {
    const auto size = _reader.Numbers(_line.Word(0), 2, 2);
    std::vector<Vec2> profile;
    const int bands = _line.Find("bands") ? Count("parts", 4) : 1;
    for (int band = 0; band <= bands; ++band)
      profile.push_back(Lerp(Vec2(size[0], 0), {0, size[1]}, Share(band, bands)));
    return Turned(profile, size[0], 1);
  }

  Mesh Ball() const { return Globe(-90); }
  Mesh Dome() const { return Globe(0); }

  Mesh Lathe() const {
    std::vector<Vec2> profile;
    for (const Vec3 point : ReadPath(_reader, _line.Word(0))) profile.emplace_back(point.x, point.z);
    return Turned(profile, std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x, 1);
  }

  Mesh Torus() const { return Hoop(_reader.NumberOr("arc", 360), -kForward); }
  Mesh Arch() const { return Hoop(_reader.NumberOr("arc", 180), kUp); }

  Mesh Pipe() const {
    const auto radii = _reader.Numbers(_line.Word(0), 1, 2);
    const int sides = Count("sides", DefaultSides(std::max(radii.front(), radii.back())) - 1);
    return Tube(ReadPath(_reader, _line.Word(1)), radii.front(), radii.back(), sides, CoatFor(2, sides));
  }

  Mesh Plate() const {
    const float height = _reader.Number(_line.Word(0));
    std::vector<Vec3> loop = _reader.Places(_line.Word(1), 3);
    // Closing the loop first lets Smoothed round the corner where it starts as well; Extrude drops
    // the doubled point.
    if (!IsLoop(loop)) loop.push_back(loop.front());
    std::vector<Vec2> outline;
    for (const Vec3 point : Smoothed(loop, 2 * std::min(2, Count("smooth", 0)))) outline.emplace_back(point.x, point.z);
    return Extrude(outline, height, std::min(Rounding(height), height / 2), Paint(2));
  }

  Mesh Prism() const {
    Mesh mesh = Plate();
    const float depth = _reader.Number(_line.Word(0));
    for (MeshVertex& vertex : mesh.vertices) vertex.position.y -= depth / 2;
    // The plate rises along y, so this turns it upright: the outline's second number becomes the
    // height, and the thickness lies evenly before and behind the origin.
    Stretch(mesh, {kRight, -kForward, kUp});
    return mesh;
  }

  // One face lies across the strip, so `stripes` would show just the first colour, while `bands`
  // changes along it.
  Mesh Path() const { return Strip(ReadPath(_reader, _line.Word(1)), _reader.Number(_line.Word(0)), CoatFor(2, 1)); }

 private:
  Vec3 Size() const {
    const Vec3 size = _reader.Triple(_line.Word(0));
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) _line.Fail("a size must be above 0");
    return size;
  }
  Color Paint(int word) const { return ColorOfCopy(_reader, _line.Word(word)); }
  float Rounding(float thinnest) const {
    return _reader.NumberOr("r", thinnest * _scale < kThinnestRounded ? 0 : kEdgeRadius / _scale);
  }
  int Count(std::string_view option, int fallback) const {
    const float count = _reader.NumberOr(option, static_cast<float>(fallback));
    // A fallback is not checked, which lets Plate pass 0 for `smooth`.
    if (_line.Find(option) && (count < 1 || count > kMostSides)) _line.Fail("a count goes from 1 to 96");
    return static_cast<int>(count);
  }
  int DefaultSides(float radius) const {
    // Sides grow with the square root of the radius: at scale 1, a radius of 0.25 gives 11, 1
    // gives 19 and 4 gives 35.
    return std::clamp(static_cast<int>(3 + 16 * std::sqrt(std::abs(radius) * _scale)), 5, 40);
  }
  int Sides(float radius) const { return Count("sides", DefaultSides(radius)); }

  // The line's own colour comes first, then its `stripes` or `bands`.
  Coat CoatFor(int word, int sides) const {
    Coat coat{.colors = {Paint(word)}, .banded = _line.Find("bands") != nullptr};
    if (const std::string* more = _line.Find(coat.banded ? "bands" : "stripes")) {
      for (const Color color : _reader.Colors(*more)) coat.colors.push_back(color);
      // With 24 sides and `parts=6` a stripe is 4 faces wide; without `parts` it is one.
      if (!coat.banded) coat.width = std::max(1, sides / Count("parts", sides));
    }
    return coat;
  }

  Mesh Turned(const std::vector<Vec2>& profile, float radius, int colorWord) const {
    int sides = Sides(radius);
    if (_line.Find("stripes")) {
      const int whole = Count("parts", static_cast<int>(CoatFor(colorWord, sides).colors.size()));
      // Rounded up to a multiple so that the stripes come out even at the seam: 19 sides with
      // `parts=6` become 24.
      sides = (sides + whole - 1) / whole * whole;
    }
    return Revolve(profile, sides, CoatFor(colorWord, sides));
  }

  Mesh Globe(float fromLatitude) const {
    const Vec3 radii = Size();
    const float radius = (radii.x + radii.y + radii.z) / 3;
    // Rows match the sides in angle: 24 sides give 12 rows for a ball and 6 for a dome.
    const int rows = std::max(2, static_cast<int>(std::lround(Share(Sides(radius), 360) * (90 - fromLatitude))));
    std::vector<Vec2> profile;
    for (int row = 0; row <= rows; ++row) profile.push_back(AtAngle(Lerp(fromLatitude, 90.0f, Share(row, rows))));
    // Turned as a unit globe and then stretched; Size has ruled out the zeros that would leave
    // Stretch without an inverse.
    Mesh mesh = Turned(profile, radius, 1);
    Stretch(mesh, Diagonal(radii));
    return mesh;
  }

  // An arc about the origin whose middle lies toward `middle`.
  Mesh Hoop(float degrees, Vec3 middle) const {
    const auto size = _reader.Numbers(_line.Word(0), 2, 2);
    // Doubled so that the default count is even and a point falls on the middle of the arc. Radius
    // 1 at scale 1 gives 20 steps for a full torus and 10 for a half-round arch.
    const int steps =
        Count("parts", std::max(2, static_cast<int>(Share(DefaultSides(size[0]) + 2, 720) * degrees)) * 2);
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
      const Vec2 round = AtAngle(degrees * (Share(step, steps) - 0.5f)) * size[0];
      path.push_back(middle * round.x + kRight * round.y);
    }
    const int sides = Count("sides", DefaultSides(size[1]) - 1);
    return Tube(path, size[1], size[1], sides, CoatFor(1, 1));
  }

  const Reader& _reader;
  const Statement& _line;
  float _scale;
};

struct Kind {
  Mesh (ShapeMaker::*make)() const;
  // The most words it takes, counting the colour; Word reports those that are missing.
  int words;
};

const std::map<std::string_view, Kind> kKinds{
    {"box", {&ShapeMaker::Box, 2}},     {"slab", {&ShapeMaker::Slab, 2}},   {"cyl", {&ShapeMaker::Cylinder, 2}},
    {"cone", {&ShapeMaker::Cone, 2}},   {"ball", {&ShapeMaker::Ball, 2}},   {"dome", {&ShapeMaker::Dome, 2}},
    {"lathe", {&ShapeMaker::Lathe, 2}}, {"torus", {&ShapeMaker::Torus, 2}}, {"arch", {&ShapeMaker::Arch, 2}},
    {"tube", {&ShapeMaker::Pipe, 3}},   {"plate", {&ShapeMaker::Plate, 3}}, {"prism", {&ShapeMaker::Prism, 3}},
    {"path", {&ShapeMaker::Path, 3}}};

// `taper` and `top` both work from the shape's lowest point to its highest.
void Grade(Mesh& mesh, const Reader& reader) {
  const std::string* top = reader.line.Find("top");
  const float taper = reader.NumberOr("taper", 1);
  if (mesh.vertices.empty() || (!top && taper == 1)) return;
  // These are copies, so they hold still while the loop moves the vertices.
  const auto [low, high] = std::ranges::minmax(mesh.vertices, {}, [](const MeshVertex& v) { return v.position.y; });
  const Color topColor = top ? ColorOfCopy(reader, *top) : kWhite;
  for (MeshVertex& vertex : mesh.vertices) {
    // A flat strip has no height to divide by; its share is then 0.
    const float share = (vertex.position.y - low.position.y) / std::max(1e-6f, high.position.y - low.position.y);
    // With `taper=0.5` a point halfway up has its x and z multiplied by 0.75.
    vertex.position *= Lerp(kOne, Vec3(taper, 1, taper), share);
    if (top) vertex.color = Lerp(vertex.color, topColor, share);
  }
}

}  // namespace

bool IsShape(std::string_view verb) { return kKinds.contains(verb); }

Mesh MakeShape(const Reader& reader, float scale) {
  const Kind& kind = kKinds.at(reader.line.verb);
  reader.Allow("r sides parts arc stripes bands top taper", kCommonOptions);
  if (std::ssize(reader.line.words) > kind.words) reader.line.Fail("there are too many values; is a space too many?");
  Mesh mesh = (ShapeMaker(reader, scale).*kind.make)();
  Grade(mesh, reader);
  return mesh;
}

Color ColorOfCopy(const Reader& reader, std::string_view source) {
  const auto colors = reader.Colors(source);
  const Value* copy = reader.scope.Find("i");
  // Three colours and an `i` of 4 give the second colour; without `i` the first is used. Colors
  // has made sure that there is one.
  return colors[copy && !copy->numbers.empty() ? static_cast<std::size_t>(copy->numbers.front()) % colors.size() : 0];
}

std::vector<Vec3> ReadPath(const Reader& reader, std::string_view source) {
  // The bare flag means two passes and `smooth=2` four; a lathe gets half as many.
  const int passes = static_cast<int>(std::clamp(reader.NumberOr("smooth", 0), 0.0f, 2.0f)) * 2;
  return Smoothed(reader.Places(source, 2), reader.line.verb == "lathe" ? passes / 2 : passes);
}

}  // namespace engine::modelling
