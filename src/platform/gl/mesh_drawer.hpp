// Draws the lit meshes of a pass, and their shadows. What stood still in the frame before is drawn once into a kept
// layer and laid under the rest for as long as it and the view stay the same: the vertices of a scene cost a software
// rasteriser more than its pixels.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/render/draw_list.hpp"
#include "platform/gl/atlas_texture.hpp"
#include "platform/gl/mesh_store.hpp"
#include "platform/gl/shadow_map.hpp"
#include "platform/gl/sunlit_tiles.hpp"

namespace platform {

class MeshDrawer {
 public:
  MeshDrawer();
  // Comes before `Draw` when the list has shadows, with the same size. Changes the framebuffer, the viewport and what
  // is tested and blended.
  void CastShadows(const engine::DrawList& list, const engine::DrawPass& pass, glm::ivec2 size);
  // Those of the last shadows cast, as the shadow map gives them; none before.
  std::span<const float> farthestLit() const {
    return _shadowMap ? _shadowMap->farthestLit() : std::span<const float>();
  }
  std::span<const std::uint8_t> baseStandsStill() const {
    return _shadowMap ? _shadowMap->baseStandsStill() : std::span<const std::uint8_t>();
  }
  // Comes once a frame before `Draw`, and after `CastShadows`: finds what of the pass stood still and is drawn from
  // the kept layer. Tells whether the kept layer stays as it was, and with it `sunlitTiles`.
  bool Plan(const engine::DrawList& list, const engine::DrawPass& pass, glm::ivec2 size, engine::Color background);
  // Into `framebuffer`, which is `size` pixels and has depth, over `background`, within each of `within`, which lie
  // apart, as planned. Each mesh is drawn only in the boxes it reaches. The shadows of what moves fall only within
  // `movingColumns` of the shadow map's square, when it is given. Leaves the framebuffer bound; the scissor may be on.
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass, const AtlasTexture& atlas, GLuint framebuffer,
            glm::ivec2 size, engine::Color background, std::span<const PixelBox> within,
            const std::vector<ShadeColumn>* movingColumns);
  // Where the kept layer takes the sun, as it was last drawn.
  const SunlitTiles& sunlitTiles() const { return _sunlit; }
  // For each mesh of the pass last planned, whether its base is drawn from the kept layer.
  std::span<const std::uint8_t> keptBases() const { return _plan.keptBases; }
  void ForgetUnusedMeshes() { _store.ForgetUnused(); }
  // Whether the pass's view differs from its own in the frame before, at the same size; until it is planned.
  bool ViewMoves(const engine::DrawPass& pass, glm::ivec2 size) const;
  // Before the passes of each frame.
  void StartFrame() { _drewMoving = false; }
  // Whether a pass of this frame was drawn while its view moved, in the lighter way that motion hides.
  bool drewMoving() const { return _drewMoving; }
  MeshStore& store() { return _store; }

 private:
  // `Moving` is lit as the view moves, with one map for all shadows.
  enum class Kind { Lit, Moving, Kept, Shading };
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

  // The part of a draw that goes into this frame, and the pixels it can reach.
  struct Piece {
    const engine::MeshDraw* draw;
    DeviceMesh::Part part;
    PixelBox box;
  };

  // What a frame's plan found.
  struct FramePlan {
    View view;
    std::vector<Stance> keptStances;
    std::vector<Piece> kept;
    std::vector<Piece> drawn;
    // For each mesh of the pass, whether its base is drawn from the kept layer.
    std::vector<std::uint8_t> keptBases;
  };

  // Where the tiles of the kept layer are found, a texture for each of the three parts of their figures.
  struct TileTargets {
    explicit TileTargets(glm::ivec2 tiles);

    glm::ivec2 count;
    std::array<gl::Texture, 3> textures;
    gl::Framebuffer framebuffer;
  };

  struct KeptLayer {
    explicit KeptLayer(glm::ivec2 size);

    glm::ivec2 size;
    gl::Texture colour;
    // What the sun adds to the colour as it shows; in its alpha, what of the red the sun drove past full.
    gl::Texture sunlit;
    // Where each pixel lies in the shadow maps, lifted off its surface, to 16 bits a coordinate; in the last word, what
    // of the green and blue the sun drove past full, a byte each.
    gl::Texture place;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
    // What it shows, and how.
    View view;
    std::vector<Stance> stances;
  };

  // Into the bound framebuffer, which is `size` pixels: each piece that reaches `within` once, within the box around
  // the parts of it that it reaches, or, with no boxes, all of them as the scissor stands.
  void DrawPieces(const engine::DrawList& list, const engine::DrawPass& pass, const AtlasTexture& atlas,
                  std::span<const Piece> pieces, Kind kind, glm::ivec2 size, std::span<const PixelBox> within);
  // Into `framebuffer`, within each of `within`: the kept layer's colour, depth and stencil. Changes the
  // framebuffers bound and leaves the scissor off.
  void LayKept(GLuint framebuffer, std::span<const PixelBox> within);
  // Puts `program` in use over the kept layer, which it reads with the list's light.
  void UseOnKeptLayer(const gl::Program& program, const engine::DrawList& list) const;
  // From the kept layer once it is drawn, for the list's light; read back a tile a pixel, which is little to wait for.
  void FindSunlitTiles(const engine::DrawList& list, const engine::DrawPass& pass);
  // Over what `LayKept` laid, within each of `within`, which share no pixel: the shadows of what moves. Leaves the
  // scissor off.
  void ShadeKept(const engine::DrawList& list, std::span<const PixelBox> within);
  const gl::Program& ProgramFor(Variant variant);

  MeshStore _store;
  std::optional<ShadowMap> _shadowMap;
  std::map<Variant, gl::Program> _programs;
  std::optional<KeptLayer> _kept;
  FramePlan _plan;
  SunlitTiles _sunlit;
  std::optional<TileTargets> _tiles;
  gl::Program _sunlitProgram;
  gl::Boxes _boxes;
  // The frame before.
  View _lastView;
  std::vector<Stance> _lastStances;
  // Each pass's view in the frame before it, by its order, and whether this frame's differs.
  std::map<int, View> _lastViews;
  bool _viewMoves = false;
  bool _drewMoving = false;
};

}  // namespace platform
