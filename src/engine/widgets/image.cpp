/*
 * Draws the filled share of a picture or colour in the way its mode asks for. `Draw` turns `fill`
 * into a part of the unit square, then hands the matching box to the painter, to `DrawTiles` or to
 * `DrawSector`. Boxes are in the node's local units, and parts and picture coordinates run from 0
 * to 1.
 */
#include "engine/widgets/image.hpp"

#include <vector>

namespace engine {
namespace {

// The drawn share of the unit square.
Box2 FilledPart(float fill, Image::FillFrom from) {
  // With a fill of 0.25, `Right` gives x from 0.75 to 1. `Clockwise` takes the default, which
  // sliced and tiled images use, as they are drawn before `Draw` looks for a sector.
  switch (from) {
    case Image::FillFrom::Right:
      return {{1 - fill, 0}, {1, 1}};
    case Image::FillFrom::Bottom:
      return {{0, 0}, {1, fill}};
    case Image::FillFrom::Top:
      return {{0, 1 - fill}, {1, 1}};
    default:
      return {{0, 0}, {fill, 1}};
  }
}

Box2 PartOf(const Box2& box, const Box2& part) {
  return {box.min + box.size() * part.min, box.min + box.size() * part.max};
}

// A fan of eighths from twelve o'clock, whose rim follows the edge of the box.
void DrawSector(Painter& painter, Picture picture, const Box2& box, float fill, const Paint& paint) {
  constexpr int kEighths = 8;
  const auto vertex = [&](Vec2 uv) { return PaintVertex{Vec3(box.min + box.size() * uv, 0), uv, paint.top}; };
  // Dividing by the larger component pushes the point from the circle out to the square: an eighth
  // of a turn lands on the corner (1, 1). As corners fall on multiples of an eighth, no triangle
  // cuts one off.
  const auto rim = [&](float turns) {
    const Vec2 way{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return vertex(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  std::vector<PaintVertex> fan;
  // The last triangle stops at `fill`: 0.3 gives two whole eighths and one from 0.25 to 0.3.
  for (int eighth = 0; eighth < kEighths; ++eighth) {
    const float from = static_cast<float>(eighth) / kEighths;
    if (from < fill)
      fan.insert(fan.end(), {vertex(Vec2(0.5f)), rim(from), rim(std::min(from + 1.0f / kEighths, fill))});
  }
  painter.Triangles(picture, fan, paint.blend);
}

void DrawTiles(Painter& painter, Picture picture, const Box2& box, Vec2 tile, const Paint& paint) {
  if (tile.x <= 0 || tile.y <= 0) return;
  // Rounded up to cover the box: 250 units with tiles of 100 make three columns, the last cut to
  // 50 and showing half the picture.
  const glm::ivec2 count = glm::ceil(box.size() / tile);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = box.min + Vec2(column, row) * tile;
      const Box2 cell = Box2{corner, corner + tile}.Intersection(box);
      painter.Quad(picture, cell, paint, {Vec2(0), cell.size() / tile});
    }
  }
}

}  // namespace

void Image::Draw(Painter& painter) {
  Box2 box = rect().box();
  if (fill <= 0 || box.IsEmpty()) return;
  Paint paint{.top = color, .blend = blend};
  if (bottomColor) paint.bottom = bottomColor->WithAlpha(bottomColor->a * color.a);
  const Box2 part = FilledPart(Clamp01(fill), fillFrom);

  if (mode == Mode::Sliced) return painter.Sliced(picture, PartOf(box, part), border, scale, paint);
  if (mode == Mode::Tiled) return DrawTiles(painter, picture, PartOf(box, part), picture.size() * scale, paint);
  if (mode == Mode::Fit && picture) {
    const Vec2 room = box.size() / picture.size();
    // The smaller ratio keeps the proportions: a picture of 50 by 50 in a box of 200 by 100 is
    // doubled to 100 by 100. The box changes before the fill is applied, so the share is of the
    // fitted picture.
    box = Box2::Around(box.centre(), picture.size() * std::min(room.x, room.y));
  }
  if (fillFrom == FillFrom::Clockwise) return DrawSector(painter, picture, box, fill, paint);
  // The same part cuts both box and picture, so the picture is cropped and not squeezed.
  painter.Quad(picture, PartOf(box, part), paint, part);
}

Ref<Image> AddImage(Node& parent, std::string name, const Place& place, Picture picture, Color color) {
  return AddRect(parent, std::move(name), place).Add<Image>(picture, color);
}

}  // namespace engine
