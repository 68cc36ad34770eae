#include "engine/render/draw_list.hpp"

#include "engine/scene/global.hpp"

namespace engine {
namespace {

Global<ShadowQuality> shadowQuality{ShadowQuality::All};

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
