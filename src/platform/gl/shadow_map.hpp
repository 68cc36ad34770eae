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
  // From the world to the map's clip space.
  static engine::Mat4 Projection(const engine::DrawList& list);

  ShadowMap();
  // Changes the framebuffer and the viewport, and binds the maps to `Unit::Shadow` and `Unit::MovingShadow`. While the
  // view moves, what moves is drawn over a copy of what stands still instead, into one map bound to `Unit::Shadow`:
  // a surface then looks up one map, not two, and the map of what moves is left as it was.
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass, MeshStore& store, bool viewMoves);
  // Changes whenever the map of what stands still is drawn again.
  int stillVersion() const { return _stillVersion; }

 private:
  // Where the base of a mesh stands.
  struct Stance {
    int meshId = 0;
    engine::Mat4 transform;
    bool operator==(const Stance&) const = default;
  };

  void DrawPart(const DeviceMesh& mesh, DeviceMesh::Part part, std::span<const engine::Mat4> transforms) const;

  gl::Program _rigidProgram;
  gl::Program _jointedProgram;
  gl::Target _still{glm::ivec2(kSize), GL_DEPTH_COMPONENT16};
  gl::Target _moving{glm::ivec2(kSize), GL_DEPTH_COMPONENT16};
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
