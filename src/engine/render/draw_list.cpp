/*
 * Stores a frame as passes whose batches are ranges of indices, which in turn point at vertices.
 * Clear starts a frame, Use records the cells it draws from, and DropHidden removes what is
 * covered and renumbers the rest. ShowsSameAs and the two counts then read the result.
 */
#include "engine/render/draw_list.hpp"

#include <cstring>
#include <limits>

#include "engine/scene/global.hpp"

namespace engine {
namespace {

Global<ShadowQuality> shadowQuality{ShadowQuality::All};

// Bit for bit, which is quicker than member by member.
template <class Item>
bool SameBytes(const std::vector<Item>& one, const std::vector<Item>& other) {
  // The empty case is kept apart because memcmp must not be given null pointers, even for zero
  // bytes.
  return one.size() == other.size() &&
         (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(Item)) == 0);
}

// Bitwise equality needs a vertex without padding.
static_assert(sizeof(DrawVertex) == sizeof(Vec3) + 2 * sizeof(Vec2) + sizeof(int) + 4);

}  // namespace

ShadowQuality quality::Shadows() { return shadowQuality; }
void quality::SetShadows(ShadowQuality shadows) { shadowQuality = shadows; }

void DrawList::Clear() {
  passes.clear();
  vertices.clear();
  indices.clear();
  _cells.clear();
  _used.clear();
  lighting = {};
  lightDirection = -kUp;
  shadows = false;
}

void DrawList::Use(const AtlasCell& cell) {
  // Clear empties this list, so the entries added here start out false.
  if (cell.id >= std::ssize(_used)) _used.resize(cell.id + 1);
  if (_used[cell.id]) return;
  _used[cell.id] = true;
  _cells.push_back(&cell);
}

void DrawList::DropHidden() {
  // Searches from the last pass back, since the topmost cover hides the most.
  const auto top = std::ranges::find_if(passes.rbegin(), passes.rend(), [](const DrawPass& pass) {
    return pass.background.has_value() || pass.opaqueFrom.has_value();
  });
  if (top == passes.rend()) return;
  const auto cover = std::prev(top.base());
  // A pass with just a background hides the passes below but none of its own triangles, so its cut
  // is at 0.
  const int from = cover->opaqueFrom.value_or(0);
  // The cover is the first pass and nothing in it precedes the cut, so there is nothing to remove.
  if (cover == passes.begin() && (cover->batches.empty() || cover->batches.front().firstIndex >= from)) return;
  passes.erase(passes.begin(), cover);
  DrawPass& first = passes.front();
  std::erase_if(first.batches, [from](const DrawBatch& batch) { return batch.firstIndex + batch.indexCount <= from; });
  // At most one batch straddles the cut. With first index 30, count 60 and a cut at 48, it keeps
  // 42 indices from 48 on. The count must change first, as it needs the old first index.
  if (!first.batches.empty() && first.batches.front().firstIndex < from) {
    first.batches.front().indexCount -= from - first.batches.front().firstIndex;
    first.batches.front().firstIndex = from;
  }
  // The surviving indices of this pass are packed first, so its opaque picture now begins at 0.
  if (first.opaqueFrom) first.opaqueFrom = 0;

  // The triangles left, in the order of their passes, from the vertices that they use.
  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  // Maps each old vertex to its new number, so a vertex shared by several triangles is copied
  // once.
  _newVertex.assign(vertices.size(), kUnused);
  _spareVertices.clear();
  _spareIndices.clear();
  std::vector<bool> used(_used.size());
  bool meshes = false;
  for (DrawPass& pass : passes) {
    for (DrawBatch& batch : pass.batches) {
      const auto kept = static_cast<int>(_spareIndices.size());
      for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        std::uint32_t& renamed = _newVertex[indices[i]];
        if (renamed == kUnused) {
          renamed = static_cast<std::uint32_t>(_spareVertices.size());
          _spareVertices.push_back(vertices[indices[i]]);
          // The cell of each vertex must have gone through `Use`, or its id could lie beyond this
          // list.
          used[_spareVertices.back().cell] = true;
        }
        _spareIndices.push_back(renamed);
      }
      // Set after the loop, which still reads the old range.
      batch.firstIndex = kept;
    }
    for (const MeshDraw& draw : pass.meshes) {
      if (draw.material.texture) used[draw.material.texture.info().cell->id] = true;
    }
    meshes |= !pass.meshes.empty();
  }
  // Swapping leaves the old buffers as room for the next call.
  std::swap(vertices, _spareVertices);
  std::swap(indices, _spareIndices);
  std::erase_if(_cells, [&used](const AtlasCell* cell) { return !used[cell->id]; });
  _used = std::move(used);
  // The light falls on meshes alone.
  if (!meshes) {
    // These are the values that Clear sets, so a change of light that falls on nothing does not
    // make two frames differ.
    lighting = {};
    lightDirection = -kUp;
    shadows = false;
  }
}

// Order counts: the same triangles listed in another order are taken as different.
bool DrawList::ShowsSameAs(const DrawList& other) const {
  // The cheap tests first: a moving picture usually differs in its first vertices.
  return screenSize == other.screenSize && shadows == other.shadows && lightDirection == other.lightDirection &&
         lighting == other.lighting && _cells == other._cells && SameBytes(indices, other.indices) &&
         SameBytes(vertices, other.vertices) && passes == other.passes;
}

int DrawList::DrawCallCount() const {
  int count = 0;
  for (const DrawPass& pass : passes) {
    count += static_cast<int>(pass.batches.size());
    // A shadow caster is drawn a second time while shadows are on. Three batches and two meshes,
    // one of them casting, make 3 + 2 + 1 = 6.
    for (const MeshDraw& draw : pass.meshes) count += shadows && draw.castsShadow ? 2 : 1;
  }
  return count;
}

int DrawList::TriangleCount() const {
  std::size_t count = indices.size();
  for (const DrawPass& pass : passes) {
    // Each draw must hold a mesh here; its indices count once however many joints it has.
    for (const MeshDraw& draw : pass.meshes) count += draw.mesh->indices.size();
  }
  return static_cast<int>(count / 3);
}

}  // namespace engine
