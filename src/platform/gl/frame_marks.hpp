// The marks that a frame's passes leave, for telling what changed from the frame before: every triangle of the
// batches, every mesh, and the shadow of every mesh that casts one.
#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "platform/gl/damage.hpp"
#include "platform/gl/flat_drawer.hpp"
#include "platform/gl/mesh_store.hpp"
#include "platform/gl/sunlit_tiles.hpp"

namespace platform {

// Where a pass's shadows can land, as the sun sees it: over each cell of the shadow map's square, how near to the sun
// and how far from it lie the surfaces there that stood still. They are laid in from their triangles, which costs a
// moment whenever one more comes to stand still. A shadow on what moves needs none of this: what moves is drawn again
// wherever it is.
struct ShadeFloor {
  static constexpr int kCells = 128;

  engine::Mat4 toShadow{0};
  engine::Mat4 fromShadow{0};
  // The groups laid in, by their mesh and where their joints stood, sorted; and those of the frame before.
  std::vector<std::uint64_t> laid;
  std::vector<std::uint64_t> lastStances;
  // Row by row; where no surface is, the nearest is the highest number and the farthest the lowest.
  std::vector<float> nearest;
  std::vector<float> farthest;
};

// What is known of a frame once the shadows of its first pass with meshes are cast: the shadow map's figures, and
// where the kept layer of the frame before takes the sun.
struct CastShade {
  std::span<const float> farthestLit;
  std::span<const std::uint8_t> baseStandsStill;
  // With the kept layer that `sunlit` tells of: for each mesh of the pass, whether its base is in it.
  std::span<const std::uint8_t> keptBases;
  const SunlitTiles* sunlit = nullptr;
};

// In pixels of a frame of `size`. `flats` are the list's vertices as uploaded. `floors` holds one for each pass with
// meshes, and is kept from frame to frame. With `cast`, `movingColumns` becomes where the shadows of what moves fall
// in the first pass with meshes. `overMeshes` becomes the index of the first mark that is drawn over the meshes of the
// first pass with them: its pictures' and all the later passes'; past the last when there are no meshes.
std::vector<Mark> FrameMarks(const engine::DrawList& list, std::span<const FlatDrawer::Vertex> flats,
                             const AtlasTexture& atlas, MeshStore& store, glm::ivec2 size,
                             std::vector<ShadeFloor>& floors, const CastShade* cast,
                             std::vector<ShadeColumn>& movingColumns, std::size_t& overMeshes);

// The pixels of a frame of `size` that a draw of `mesh` can reach; the whole frame when part of it is behind the eye.
PixelBox ScreenBox(const DeviceMesh& mesh, const engine::MeshDraw& draw, const engine::Mat4& viewProjection,
                   glm::ivec2 size);

}  // namespace platform
