// The marks that a frame's passes leave, for telling what changed from the frame before: every triangle of the
// batches, every mesh, and the shadow of every mesh that casts one.
#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "platform/gl/damage.hpp"
#include "platform/gl/flat_drawer.hpp"
#include "platform/gl/mesh_store.hpp"

namespace platform {

// In pixels of a frame of `size`. `flats` are the list's vertices as uploaded.
std::vector<Mark> FrameMarks(const engine::DrawList& list, std::span<const FlatDrawer::Vertex> flats,
                             const AtlasTexture& atlas, MeshStore& store, glm::ivec2 size);

}  // namespace platform
