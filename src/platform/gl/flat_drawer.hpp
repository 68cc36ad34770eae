// Draws the batches of a pass: pictures, text, lines and particles.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "platform/gl/atlas_texture.hpp"
#include "platform/gl/damage.hpp"
#include "platform/gl/renderer.hpp"

namespace platform {

class FlatDrawer {
 public:
  FlatDrawer();

  // Once a frame, after the atlas was prepared.
  void Upload(const engine::DrawList& list, const AtlasTexture& atlas);
  // Within `within`, which is left as the scissor: only the batches that reach it. For one viewport a frame.
  void Draw(const engine::DrawList& list, const engine::DrawPass& pass, const Viewport& viewport,
            const PixelBox& within);

  // A `DrawVertex` whose cell has its place; the third coordinate of `uv` is the page.
  struct Vertex {
    engine::Vec3 position;
    engine::Vec3 uv;
    engine::Vec2 edge;
    std::array<std::uint8_t, 4> color;
  };
  // Those of the frame uploaded last.
  std::span<const Vertex> vertices() const { return _vertices; }

 private:
  gl::Program _plainProgram;
  gl::Program _shapedProgram;
  gl::Geometry _geometry{sizeof(Vertex)};
  std::vector<Vertex> _vertices;
  // The pixels each batch of the frame uploaded last can reach, found when first asked for.
  std::unordered_map<const engine::DrawBatch*, PixelBox> _reaches;
};

}  // namespace platform
