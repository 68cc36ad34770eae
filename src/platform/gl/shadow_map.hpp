// The depth of a pass's meshes as the sun sees them, in two maps: what stands still, which is kept from frame to frame,
// and what moves, which a frame draws anew. A surface is in the shade of either.
#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "platform/gl/mesh_store.hpp"

namespace platform {

class ShadowMap {
 public:
  static constexpr int kSize = 1024;
  // How many cells a side of the map is told in, where it says how far a surface that stands still can be lit.
  static constexpr int kLitCells = 128;
  // From the world to the map's clip space.
  static engine::Mat4 Projection(const engine::DrawList& list);

  ShadowMap();
  // Changes the framebuffer and the viewport, and binds the maps to `Unit::Shadow` and `Unit::MovingShadow`. While the
  // view moves, what moves is drawn over a copy of what stands still instead, into one map bound to `Unit::Shadow`:
  // a surface then looks up one map, not two, and the map of what moves is left as it was.
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass, MeshStore& store, bool viewMoves);
  // Changes whenever the map of what stands still is drawn again.
  int stillVersion() const { return _stillVersion; }
  // Over each of `kLitCells` squared cells of the map, row by row, in its clip space: the farthest from the sun that a
  // surface can be and still catch its light past what stands still, over the cell and those beside it, which the
  // soft edges reach. What lies farther is in the shade of what stands still, and what moves changes nothing there.
  std::span<const float> farthestLit() const { return _farthestLit; }
  // For each mesh of the pass last drawn, in order: whether its base went into the map of what stands still, leaving
  // only its limbs to the map of what moves.
  std::span<const std::uint8_t> baseStandsStill() const { return _baseStandsStill; }

 private:
  // Where the base of a mesh stands.
  struct Stance {
    int meshId = 0;
    engine::Mat4 transform;
    bool operator==(const Stance&) const = default;
  };

  void DrawPart(const DeviceMesh& mesh, DeviceMesh::Part part, std::span<const engine::Mat4> transforms) const;
  // From the map of what stands still, once it is drawn: read back a cell a pixel, which is little to wait for.
  void FindFarthestLit();

  gl::Program _rigidProgram;
  gl::Program _jointedProgram;
  gl::Target _still{glm::ivec2(kSize), GL_DEPTH_COMPONENT16};
  gl::Target _moving{glm::ivec2(kSize), GL_DEPTH_COMPONENT16};
  gl::Program _farthestProgram;
  gl::Target _farthest{glm::ivec2(kLitCells), GL_RGBA8};
  std::vector<float> _farthestLit;
  std::vector<std::uint8_t> _baseStandsStill;
  gl::Target _both{glm::ivec2(kSize), GL_DEPTH_COMPONENT16};
  int _stillVersion = 0;
  std::vector<Stance> _lastFrame;
  // What `_still` shows, and how.
  std::vector<Stance> _kept;
  // What `_moving` shows: each caster's mesh and the transforms of the parts drawn into it.
  std::vector<std::pair<int, std::vector<engine::Mat4>>> _moved;
  bool _movingStale = false;
  engine::Mat4 _projection{0};
};

}  // namespace platform
