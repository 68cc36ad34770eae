// Draws the lit meshes of a pass, and their shadows.
#pragma once

#include <map>
#include <optional>

#include "engine/render/draw_list.hpp"
#include "platform/gl/atlas_texture.hpp"
#include "platform/gl/mesh_store.hpp"
#include "platform/gl/shadow_map.hpp"

namespace platform {

class MeshDrawer {
 public:
  // Comes before `Draw` when the list has shadows. Changes the framebuffer and the viewport.
  void CastShadows(const engine::DrawList& list, const engine::DrawPass& pass);
  // Into the bound framebuffer, which is `size` pixels.
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass, const AtlasTexture& atlas, glm::ivec2 size);
  void ForgetUnusedMeshes() { _store.ForgetUnused(); }

 private:
  struct Variant {
    int shadowSamples = 0;
    bool textured = false;
    bool jointed = false;
    auto operator<=>(const Variant&) const = default;
  };

  const gl::Program& ProgramFor(Variant variant);

  MeshStore _store;
  std::optional<ShadowMap> _shadowMap;
  std::map<Variant, gl::Program> _programs;
};

}  // namespace platform
