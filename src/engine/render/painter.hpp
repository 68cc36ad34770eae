// What a drawable draws with: it adds geometry, in the drawable's own space, to the frame's draw list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/color.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {

class DrawList;

enum class Blend { Normal, Additive };

struct Paint {
  Color top = kWhite;
  // Makes a vertical gradient.
  std::optional<Color> bottom;
  Blend blend = Blend::Normal;
};

// `uv` runs from 0 to 1 over the picture.
struct PaintVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color = kWhite;
};

// In screen pixels: drawing stays inside `bounds`, and inside (or outside) the rounded `shape`.
struct Clip {
  struct Shape {
    Box2 box;
    float radius = 0;
    bool inverted = false;
    bool operator==(const Shape&) const = default;
  };
  std::optional<Box2> bounds;
  std::optional<Shape> shape;
  bool operator==(const Clip&) const = default;
};

// Wherever a picture is taken, no picture means plain white.
class Painter {
 public:
  explicit Painter(DrawList& list) : _list(list) {}

  // Cameras and canvases share one scale of orders; equal orders draw as they were begun.
  void BeginPass(int order, const Mat4& view, const Mat4& projection);
  // The world direction that the pass looks along, for things that face the viewer.
  Vec3 viewDirection() const { return _viewAxes[2]; }
  Vec3 viewRight() const { return _viewAxes[0]; }
  Vec3 viewUp() const { return _viewAxes[1]; }

  // Set by whoever calls a drawable: its node's world matrix, the alpha of the groups above, and the masks.
  Mat4 transform{1};
  float alpha = 1;
  Clip clip;

  void Quad(Picture picture, const Box2& box, const Paint& paint, const Box2& uv = {{0, 0}, {1, 1}});
  // Nine slices: `border`, in the picture's units, keeps its shape and is drawn `borderScale` times as large.
  // Borders that do not fit the box shrink in proportion.
  void Sliced(Picture picture, const Box2& box, const Insets& border, float borderScale, const Paint& paint);
  // Three vertices a triangle.
  void Triangles(Picture picture, std::span<const PaintVertex> vertices, Blend blend = Blend::Normal);
  // `color` is the fill's; its alpha also fades the outline and the shadow.
  void Text(const TextLayout& layout, const TextStyle& style, Vec2 bottomLeft, Color color);

 private:
  using Bytes = std::array<std::uint8_t, 4>;

  const AtlasCell& CellOf(Picture picture);
  Bytes Pack(Color color, Blend blend) const;
  // Counts `count` more indices into the batch that has the present clip.
  void Extend(int count);
  void AddQuad(const AtlasCell& cell, const Box2& box, const Box2& part, Bytes bottom, Bytes top, Vec2 edge = {});
  // Whether the quad that begins there lays its colour on every pixel of the screen.
  bool CoversScreen(std::uint32_t firstVertex) const;
  float PixelsPerUnit(Vec2 at) const;

  DrawList& _list;
  glm::mat3 _viewAxes{1};
};

}  // namespace engine
