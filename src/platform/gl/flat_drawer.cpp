/*
 * Turns a draw list's vertices into atlas coordinates, uploads them once, then draws batches of a
 * pass that can touch a given pixel box. Upload must come before Draw, which projects the uploaded
 * vertices on the CPU to find each batch's reach. Draw can be repeated with other boxes in the
 * same frame, since those reaches are kept until the next Upload.
 */
#include "platform/gl/flat_drawer.hpp"

#include <algorithm>
#include <limits>

#include "platform/gl/shaders.hpp"

namespace platform {

using namespace engine;

FlatDrawer::FlatDrawer()
    : _plainProgram(shaders::kFlatVertex, shaders::kFlatFragment),
      _shapedProgram(shaders::kFlatVertex, shaders::kFlatFragment, "#define SHAPED") {
  _geometry.AddAttribute(3, GL_FLOAT, offsetof(Vertex, position));
  _geometry.AddAttribute(3, GL_FLOAT, offsetof(Vertex, uv));
  _geometry.AddAttribute(2, GL_FLOAT, offsetof(Vertex, edge));
  _geometry.AddAttribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void FlatDrawer::Upload(const DrawList& list, const AtlasTexture& atlas) {
  _vertices.clear();
  for (const DrawVertex& vertex : list.vertices) {
    // One vertex is pushed for each of the list's, in order, so the list's indices hold for both
    // arrays.
    const AtlasPlace& place = atlas.PlaceOf(vertex.cell);
    const Vec3 uv(place.uv.min + place.uv.size() * vertex.uv, place.page);
    _vertices.push_back({vertex.position, uv, vertex.edge, vertex.color});
  }
  _geometry.Upload(_vertices, list.indices, GL_STREAM_DRAW);
  // The keys are batch addresses, which another list may reuse, and the boxes come from the old
  // vertices.
  _reaches.clear();
}

void FlatDrawer::Draw(const DrawList& list, const DrawPass& pass, const Viewport& viewport, const PixelBox& within) {
  const Vec2 origin(viewport.x, viewport.y);
  const Vec2 scale = Vec2(viewport.width, viewport.height) / list.screenSize;
  const Vec2 pixels(viewport.width, viewport.height);
  // A software rasteriser works through every vertex of a draw, whatever the scissor leaves of it.
  const auto reaches = [&](const DrawBatch& batch) {
    const auto [found, added] = _reaches.try_emplace(&batch);
    if (added) {
      Box2 box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
      bool behind = false;
      for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const Vec4 clip = pass.viewProjection * Vec4(_vertices[list.indices[i]].position, 1);
        if (clip.w <= 1e-5f) {
          behind = true;
          break;
        }
        // With a viewport 800 wide at x = 100, a clip x / w of 0.5 lands on 0.75 * 800 + 100 =
        // 700.
        const Vec2 at = origin + (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels;
        box = {glm::min(box.min, at), glm::max(box.max, at)};
      }
      constexpr int kMargin = 2;
      // Counts as reaching everywhere. Halved limits keep the width at 2147483647, which still
      // fits an int.
      found->second = behind ? PixelBox{glm::ivec2(std::numeric_limits<int>::min() / 2),
                                        glm::ivec2(std::numeric_limits<int>::max() / 2)}
                             : PixelBox::Around(box, kMargin);
    }
    return !found->second.Intersection(within).IsEmpty();
  };
  for (const DrawBatch& batch : pass.batches) {
    // The count is tested first: without a vertex the box in reaches would stay inside out, with
    // limits no int can hold.
    if (batch.indexCount <= 0 || !reaches(batch)) continue;
    const auto& shape = batch.clip.shape;
    const gl::Program& program = shape ? _shapedProgram : _plainProgram;
    program.Use();
    program.Set("viewProjection", pass.viewProjection);
    if (shape) {
      const Vec2 half = shape->box.size() * scale / 2.0f;
      // Capped at the half extents: a radius of 20 pixels on a box 30 wide becomes 15.
      const float radius = std::min({shape->radius * scale.x, half.x, half.y});
      program.Set("shapeCentreAndHalf", Vec4(origin + shape->box.centre() * scale, half));
      program.Set("shapeRadiusAndSign", Vec2(radius, shape->inverted ? -1 : 1));
    }
    PixelBox box = within;
    if (batch.clip.bounds) {
      const Box2 bounds = batch.clip.bounds->Intersection({Vec2(0), list.screenSize});
      if (bounds.IsEmpty()) continue;
      // MarkTriangles rounds clip bounds the same way; if the two differed, marks could miss
      // pixels drawn here.
      box = box.Intersection({glm::round(origin + bounds.min * scale), glm::round(origin + bounds.max * scale)});
      if (box.IsEmpty()) continue;
    }
    gl::Scissor(box);
    _geometry.Draw(batch.firstIndex, batch.indexCount);
  }
  gl::Scissor(within);
}

}  // namespace platform
