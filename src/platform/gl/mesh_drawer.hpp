// Draws the lit meshes of a pass, and their shadows. What stood still in the frame before is drawn once into a kept
// layer and laid under the rest for as long as it and the view stay the same: the vertices of a scene cost a software
// rasteriser more than its pixels.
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
  // Comes before `Draw` when the list has shadows, with the same size. Changes the framebuffer and the viewport.
  void CastShadows(const engine::DrawList& list, const engine::DrawPass& pass, glm::ivec2 size);
  // Into `framebuffer`, which is `size` pixels and has depth, over `background`, within each of `within`, which lie
  // apart. Each mesh is drawn only in the boxes it reaches. Leaves the framebuffer bound and the scissor on.
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass, const AtlasTexture& atlas, GLuint framebuffer,
            glm::ivec2 size, engine::Color background, std::span<const PixelBox> within);
  void ForgetUnusedMeshes() { _store.ForgetUnused(); }
  // Before the passes of each frame.
  void StartFrame() { _drewMoving = false; }
  // Whether a pass of this frame was drawn while its view moved, in the lighter way that motion hides.
  bool drewMoving() const { return _drewMoving; }
  MeshStore& store() { return _store; }

 private:
  // `Moving` is lit as the view moves, with one map for all shadows.
  enum class Kind { Lit, Moving, Kept, Laying };
  struct Variant {
    Kind kind = Kind::Lit;
    int shadowSamples = 0;
    bool textured = false;
    bool jointed = false;
    auto operator<=>(const Variant&) const = default;
  };

  // All that a frame's meshes are drawn with, besides the meshes.
  struct View {
    engine::Mat4 viewProjection{0};
    engine::Lighting lighting;
    engine::Vec3 lightDirection{0};
    bool shadows = false;
    int stillShadows = 0;
    glm::ivec2 size{0};
    engine::Color background;
    bool operator==(const View&) const = default;
  };

  // How a mesh was drawn.
  struct Stance {
    int meshId = 0;
    engine::Mat4 transform;
    engine::Material material;
    bool operator==(const Stance&) const = default;
  };

  struct KeptLayer {
    explicit KeptLayer(glm::ivec2 size);

    glm::ivec2 size;
    gl::Texture colour;
    // The part of the colour that the sun gives.
    gl::Texture sunlit;
    // Which way the surface faces, as colour.
    gl::Texture facing;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
    // What it shows, and how.
    View view;
    std::vector<Stance> stances;
  };

  // The part of a draw that goes into this frame, and the pixels it can reach.
  struct Piece {
    const engine::MeshDraw* draw;
    DeviceMesh::Part part;
    PixelBox box;
  };

  // Into the bound framebuffer, which is `size` pixels: within each of `within` the pieces that reach it, or, with no
  // boxes, all of them as the scissor stands.
  void DrawPieces(const engine::DrawList& list, const engine::DrawPass& pass, const AtlasTexture& atlas,
                  std::span<const Piece> pieces, Kind kind, glm::ivec2 size, std::span<const PixelBox> within);
  // Into the bound framebuffer, within each of `within`: the kept layer's colour and depth, in the shadows of what
  // moves.
  void LayKept(const engine::DrawList& list, const engine::DrawPass& pass, std::span<const PixelBox> within);
  const gl::Program& ProgramFor(Variant variant);
  // Whether the pass's view differs from its own in the frame before, at the same size.
  bool ViewMoves(const engine::DrawPass& pass, glm::ivec2 size) const;

  MeshStore _store;
  std::optional<ShadowMap> _shadowMap;
  std::map<Variant, gl::Program> _programs;
  std::optional<KeptLayer> _kept;
  // The frame before.
  View _lastView;
  std::vector<Stance> _lastStances;
  // Each pass's view in the frame before it, by its order, and whether this frame's differs.
  std::map<int, View> _lastViews;
  bool _viewMoves = false;
  bool _drewMoving = false;
};

}  // namespace platform
