// Draws the lit meshes of a pass and their shadow map, and keeps their geometry on the device while they live.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/draw_list.hpp"
#include "platform/gl/gl_objects.hpp"

namespace platform {

class MeshDrawer {
 public:
  // Leaves the shadow map's framebuffer bound.
  void DrawShadowMap(const engine::DrawList& list, const engine::DrawPass& pass);
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass);
  void ForgetUnusedMeshes();

 private:
  struct Variant {
    bool depthOnly = false;
    bool shadows = false;
    bool textured = false;
    bool jointed = false;
    auto operator<=>(const Variant&) const = default;
  };

  const gl::Program& Use(Variant variant);
  void DrawGeometry(const gl::Program& program, const engine::MeshDraw& draw);

  std::map<Variant, gl::Program> _programs;
  std::optional<gl::Target> _shadowMap;
  std::map<std::weak_ptr<const engine::Mesh>, gl::Geometry, std::owner_less<>> _geometries;
};

}  // namespace platform
