// The depth of a pass's meshes as the sun sees them. What stands still is kept in a map of its own, so a frame draws
// only what moves.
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

  // Binds the map to `Unit::Shadow` for good.
  ShadowMap();
  // Changes the framebuffer and the viewport.
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass, MeshStore& store);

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
  gl::Target _whole{glm::ivec2(kSize), GL_DEPTH_COMPONENT16};
  std::vector<Stance> _lastFrame;
  // What `_still` shows, and how.
  std::vector<Stance> _kept;
  engine::Mat4 _projection{0};
};

}  // namespace platform
