#include "engine/render/draw_list.hpp"

#include <cstring>

#include "engine/scene/global.hpp"

namespace engine {
namespace {

Global<ShadowQuality> shadowQuality{ShadowQuality::All};

// Bit for bit, which is quicker than member by member.
template <class Item>
bool SameBytes(const std::vector<Item>& one, const std::vector<Item>& other) {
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
  if (cell.id >= std::ssize(_used)) _used.resize(cell.id + 1);
  if (_used[cell.id]) return;
  _used[cell.id] = true;
  _cells.push_back(&cell);
}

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
    for (const MeshDraw& draw : pass.meshes) count += shadows && draw.castsShadow ? 2 : 1;
  }
  return count;
}

int DrawList::TriangleCount() const {
  std::size_t count = indices.size();
  for (const DrawPass& pass : passes) {
    for (const MeshDraw& draw : pass.meshes) count += draw.mesh->indices.size();
  }
  return static_cast<int>(count / 3);
}

}  // namespace engine
