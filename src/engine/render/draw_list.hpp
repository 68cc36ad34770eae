// One frame as plain data: sorted passes of meshes and batched triangles. Building it needs no graphics device.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/atlas.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/painter.hpp"

namespace engine {

// Pictures and glyphs share one kind of vertex, and so their batches.
struct DrawVertex {
  Vec3 position;
  // From 0 to 1 over the cell with this id, from its bottom left corner.
  Vec2 uv;
  int cell = 0;
  // For a glyph, coverage is its distance field times x, plus y. Zero for a picture.
  Vec2 edge;
  // Premultiplied; an alpha of 0 adds light.
  std::array<std::uint8_t, 4> color;
};

struct DrawBatch {
  int firstIndex = 0;
  int indexCount = 0;
  Clip clip;
  bool operator==(const DrawBatch&) const = default;
};

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  // One for each joint; a mesh without joints has one.
  std::vector<Mat4> transforms;
  Material material;
  bool castsShadow = true;
  // A mesh does not change once drawn, and the list that holds it keeps its address from being reused.
  bool operator==(const MeshDraw&) const = default;
};

// The background, then the meshes, then the batches, which meshes in front of them hide.
struct DrawPass {
  int order = 0;
  Mat4 viewProjection{1};
  std::optional<Color> background;
  std::vector<MeshDraw> meshes;
  std::vector<DrawBatch> batches;
  // Where, among the indices, the last picture begins that lays opaque colour over every pixel of the screen: it
  // hides all drawn before it. Only a pass without meshes has one.
  std::optional<int> opaqueFrom;
  bool operator==(const DrawPass&) const = default;
};

class DrawList {
 public:
  // The size of the screen that clips are measured on.
  Vec2 screenSize{0};
  std::vector<DrawPass> passes;
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;

  Lighting lighting;
  Vec3 lightDirection = -kUp;
  bool shadows = false;

  // Keeps the memory for the next frame.
  void Clear();
  // Takes out, once the passes are sorted, all that an opaque pass or picture hides on the whole screen: the passes
  // and triangles under it, and the vertices, cells and light that only they drew with. What nobody can see is then
  // neither drawn nor told apart from the frame before.
  void DropHidden();
  void Use(const AtlasCell& cell);
  // Those that the frame draws from, each once.
  const std::vector<const AtlasCell*>& cells() const { return _cells; }

  // Whether drawing this list would give the same picture as drawing that one. A cell's pixels never change, so its
  // id stands for them. Exact, and quick enough to ask every frame.
  bool ShowsSameAs(const DrawList& other) const;

  // Includes a call for each mesh that casts a shadow, though a renderer may keep those of still meshes.
  int DrawCallCount() const;
  // Counts a triangle once, also when it casts a shadow.
  int TriangleCount() const;

 private:
  std::vector<const AtlasCell*> _cells;
  std::vector<bool> _used;
  // Room kept for `DropHidden`.
  std::vector<std::uint32_t> _newVertex;
  std::vector<DrawVertex> _spareVertices;
  std::vector<std::uint32_t> _spareIndices;
};

// Replaces the list with what the cameras and canvases show now.
void DrawFrame(DrawList& list);

}  // namespace engine
