// Draws the lit meshes of a pass and their shadow map, and keeps their geometry on the device while they live.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/draw_list.hpp"
#include "platform/gl/gl_objects.hpp"

namespace platform {

class MeshDrawer {
 public:
  MeshDrawer();

  // Leaves the shadow map's framebuffer bound.
  void DrawShadowMap(const engine::DrawList& list, const engine::DrawPass& pass);
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass);
  void ForgetUnusedMeshes();

 private:
  const gl::Program& ProgramFor(bool shadows, bool textured);
  void DrawGeometry(const engine::MeshDraw& draw);

  gl::Program _depthProgram;
  std::array<std::optional<gl::Program>, 4> _programs;
  std::optional<gl::Target> _shadowMap;
  std::map<std::weak_ptr<const engine::Mesh>, gl::Geometry, std::owner_less<>> _geometries;
};

}  // namespace platform
