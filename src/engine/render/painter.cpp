/*
 * Turns quads, nine-slices, triangles and text into vertices and indices in the draw list, under
 * the pass begun last. Quad, Sliced and Text end in AddQuad, while Triangles writes its vertices
 * itself; both routes call Extend first, which opens a new batch when the clip has changed.
 * Positions are transformed and colours packed on the way in, so a later change of transform or
 * alpha does not touch what was added. BeginPass has to come before any drawing, because the rest
 * works on the last pass.
 */
#include "engine/render/painter.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"

namespace engine {
namespace {

// In ems. Bold is the same field with its edge moved outward.
constexpr float kBoldWeight = 0.012f;

// Where the three slices of one axis start and end.
std::array<float, 4> Cuts(float from, float to, float low, float high) { return {from, from + low, to - high, to}; }

Vec2 At(const Box2& box, Vec2 share) { return box.min + box.size() * share; }

bool Holds(const Box2& outer, const Box2& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

// Turns a distance field into coverage, over one pixel, for an edge moved outward by `grow`.
Vec2 EdgeFor(float grow, float pixelsPerEm) {
  // The field times the slope, plus the offset, gives 0.5 at the moved edge. At 32 pixels to an em
  // and no growth these are 10 and -7, and the edge's 0.75 gives 0.5. The offset is held at or
  // below 0 so that tiny text does not fill the empty part of its field.
  const float slope = (font::kReach + font::kDepth) * pixelsPerEm;
  return {slope, std::min(0.0f, 0.5f - (font::kReach - grow) * pixelsPerEm)};
}

}  // namespace

void Painter::BeginPass(int order, const Mat4& view, const Mat4& projection) {
  // The columns of the inverse view are the viewer's axes in world space.
  _viewAxes = glm::inverse(view);
  _list.passes.push_back({.order = order, .viewProjection = projection * view});
}

const AtlasCell& Painter::CellOf(Picture picture) {
  const AtlasCell& cell = *(picture ? picture : atlas::White()).info().cell;
  _list.Use(cell);
  return cell;
}

Painter::Bytes Painter::Pack(Color color, Blend blend) const {
  const float opacity = Clamp01(color.a * alpha);
  const auto byte = [opacity](float value) { return static_cast<std::uint8_t>(Clamp01(value) * opacity * 255 + 0.5f); };
  // Colours are multiplied by their opacity: white at half gives 128 in all four bytes. Additive
  // paint stores alpha 0 instead, so both blends can share a batch.
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

// Call it before adding the indices, since a new batch starts at their present count.
void Painter::Extend(int count) {
  auto& batches = _list.passes.back().batches;
  if (batches.empty() || batches.back().clip != clip) {
    batches.push_back({.firstIndex = static_cast<int>(_list.indices.size()), .clip = clip});
  }
  batches.back().indexCount += count;
}

void Painter::AddQuad(const AtlasCell& cell, const Box2& box, const Box2& part, Bytes bottom, Bytes top, Vec2 edge) {
  // Wholly transparent paint adds nothing, so it must not open a batch either.
  if (bottom == Bytes{} && top == Bytes{}) return;
  Extend(6);
  const auto first = static_cast<std::uint32_t>(_list.vertices.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // Picked rather than computed, so that neighbouring slices meet exactly.
    const Vec3 place{corner.x > 0 ? box.max.x : box.min.x, corner.y > 0 ? box.max.y : box.min.y, 0};
    _list.vertices.push_back(
        {TransformPoint(transform, place), At(part, corner), cell.id, edge, corner.y > 0 ? top : bottom});
  }
  for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) _list.indices.push_back(first + index);
  // Only plain white with full alpha and no edge is sure to be opaque throughout; other pictures
  // may have holes. The index noted is the first of this quad.
  if (bottom[3] == 255 && top[3] == 255 && edge == Vec2(0) && &cell == atlas::White().info().cell &&
      CoversScreen(first)) {
    _list.passes.back().opaqueFrom = static_cast<int>(_list.indices.size()) - 6;
  }
}

bool Painter::CoversScreen(std::uint32_t firstVertex) const {
  const DrawPass& pass = _list.passes.back();
  // Meshes may lie in front of what the pass draws after them.
  if (!pass.meshes.empty()) return false;
  // A pixel is drawn where its centre is covered.
  const Box2 centres = Box2{Vec2(0), _list.screenSize}.Grown(-0.25f);
  if (clip.bounds && !Holds(*clip.bounds, centres)) return false;
  // Shrinking the box by the radius leaves a rectangle that the rounded corners cannot cut.
  if (clip.shape && (clip.shape->inverted || !Holds(clip.shape->box.Grown(-clip.shape->radius), centres))) {
    return false;
  }
  std::array<Vec2, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const Vec4 at = pass.viewProjection * Vec4(_list.vertices[firstVertex + i].position, 1);
    // Written this way round, the test also turns down a w that is not a number.
    if (!(at.w > 0)) return false;
    corners[i] = (Vec2(at) / at.w * 0.5f + 0.5f) * _list.screenSize;
  }
  // The corners go round from the bottom left: the quad must stand square on the screen.
  constexpr float kSlack = 1e-3f;
  const auto same = [](float one, float other) { return std::abs(one - other) <= kSlack; };
  if (!same(corners[0].x, corners[1].x) || !same(corners[2].x, corners[3].x) || !same(corners[0].y, corners[3].y) ||
      !same(corners[1].y, corners[2].y)) {
    return false;
  }
  // The least and greatest corners are taken because a mirrored quad starts at another corner.
  return Holds({glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])}, centres);
}

void Painter::Quad(Picture picture, const Box2& box, const Paint& paint, const Box2& uv) {
  AddQuad(CellOf(picture), box, uv, Pack(paint.bottom.value_or(paint.top), paint.blend), Pack(paint.top, paint.blend));
}

void Painter::Sliced(Picture picture, const Box2& box, const Insets& border, float borderScale, const Paint& paint) {
  if (box.IsEmpty()) return;
  // Without a picture there is no size to divide the borders by.
  if (!picture) return Quad(picture, box, paint);
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  // How many times the borders fit on each axis: 10 + 10 in a box 15 wide gives 0.75, so they
  // shrink to 7.5 each and the middle column is skipped as empty. The lower bound avoids dividing
  // by zero without borders.
  const Vec2 room = box.size() / glm::max(low + high, Vec2(1e-6f));
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 source = picture.size();
  const auto xs = Cuts(box.min.x, box.max.x, low.x * scale, high.x * scale);
  const auto ys = Cuts(box.min.y, box.max.y, low.y * scale, high.y * scale);
  const auto us = Cuts(0, 1, low.x / source.x, high.x / source.x);
  const auto vs = Cuts(0, 1, low.y / source.y, high.y / source.y);
  // The gradient runs over the whole box, not afresh in each row.
  const auto colorAt = [&](float y) {
    return Pack(Lerp(paint.bottom.value_or(paint.top), paint.top, (y - box.min.y) / box.size().y), paint.blend);
  };
  const AtlasCell& cell = CellOf(picture);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box2 slice{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      if (slice.IsEmpty()) continue;
      AddQuad(cell, slice, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, colorAt(ys[row]),
              colorAt(ys[row + 1]));
    }
  }
}

void Painter::Triangles(Picture picture, std::span<const PaintVertex> vertices, Blend blend) {
  if (vertices.empty()) return;
  const AtlasCell& cell = CellOf(picture);
  Extend(static_cast<int>(vertices.size()));
  for (const PaintVertex& vertex : vertices) {
    // Taken before the vertex is added, so it is that vertex's own index; no vertices are shared.
    _list.indices.push_back(static_cast<std::uint32_t>(_list.vertices.size()));
    _list.vertices.push_back(
        {TransformPoint(transform, vertex.position), vertex.uv, cell.id, Vec2(0), Pack(vertex.color, blend)});
  }
}

float Painter::PixelsPerUnit(Vec2 at) const {
  const Mat4 toClip = _list.passes.back().viewProjection * transform;
  const float w = std::max((toClip * Vec4(at, 0, 1)).w, 1e-6f);
  // Clip space is 2 wide, hence the half: 10 units across 200 pixels give 0.2 * 200 / 2 = 20
  // pixels a unit. An uneven scale is evened out by the geometric mean below.
  const auto along = [&](int axis) { return glm::length(Vec2(toClip[axis]) * _list.screenSize) / (2 * w); };
  return std::sqrt(along(0) * along(1));
}

void Painter::Text(const TextLayout& layout, const TextStyle& style, Vec2 bottomLeft, Color color) {
  const float size = layout.fontSize;
  const float pixelsPerEm = size * PixelsPerUnit(bottomLeft);
  if (!(pixelsPerEm > 0)) return;

  const auto addLayer = [&](float grow, float drop, const auto& colorOf) {
    for (const PlacedGlyph& glyph : layout.glyphs) {
      const font::GlyphField& field = font::Field(glyph.glyph);
      if (!field.cell) continue;
      _list.Use(*field.cell);
      const float weight = grow + (glyph.bold ? kBoldWeight : 0);
      // Trims the field's empty margin to the weight and one more pixel, so less is drawn. The
      // part below is cut to match.
      const Box2 ink = field.box.Grown(std::min(0.0f, weight + 1 / pixelsPerEm - font::kReach));
      const Box2 part{(ink.min - field.box.min) / field.box.size(), (ink.max - field.box.min) / field.box.size()};
      const Vec2 pen = bottomLeft + glyph.pen - Vec2(0, drop * size);
      const Bytes bytes = Pack(colorOf(glyph), Blend::Normal);
      AddQuad(*field.cell, {pen + ink.min * size, pen + ink.max * size}, part, bytes, bytes,
              EdgeFor(weight, pixelsPerEm));
    }
  };
  // The layers underneath fade sooner, or they would show through a fading fill and darken it.
  const auto under = [fade = color.a * color.a * alpha](Color base) {
    return [faded = base.WithAlpha(base.a * fade)](const PlacedGlyph&) { return faded; };
  };
  // Even with the bold weight, 0.2 stays within the field's reach of about 0.234; beyond that
  // there is no distance to read.
  const float outline = std::clamp(style.outline, 0.0f, 0.2f);
  // Drawn from back to front. The shadow grows with the outline, so it has the same silhouette.
  if (style.shadowDrop != 0) addLayer(outline, style.shadowDrop, under(style.shadowColor));
  if (outline > 0) addLayer(outline, 0, under(style.outlineColor));
  addLayer(0, 0, [color](const PlacedGlyph& glyph) {
    return glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
  });
}

}  // namespace engine
