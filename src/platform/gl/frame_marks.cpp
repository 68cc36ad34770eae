#include "platform/gl/frame_marks.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/gl/shadow_map.hpp"

namespace platform {
namespace {

using namespace engine;

// How far past its triangles a batch can change pixels.
constexpr int kFlatMargin = 1;
// How far past its triangles a mesh can change pixels: the smoothing blends neighbours two pixels away.
constexpr int kMeshMargin = 3;
// In the shadow map's clip space: how far a shadow can reach past its caster, with the soft edge and the lift of
// surfaces off themselves. Eight texels.
constexpr float kShadowReach = 16.0f / ShadowMap::kSize;

// Salts for the kinds of marks, so that one kind never matches another.
enum class Kind : std::uint8_t { Frame, Pass, Triangle, Mesh, Shadow };

Vec3 Corner(const DeviceMesh::Bounds& bounds, int corner) {
  return {(corner & 1) != 0 ? bounds.high.x : bounds.low.x, (corner & 2) != 0 ? bounds.high.y : bounds.low.y,
          (corner & 4) != 0 ? bounds.high.z : bounds.low.z};
}

// Gathers where points fall on the frame; none when one is behind the eye.
class Extent {
 public:
  Extent(const Mat4& toClip, glm::ivec2 size) : _toClip(toClip), _size(size) {}

  void Add(Vec3 point) {
    const Vec4 clip = _toClip * Vec4(point, 1);
    if (clip.w <= 1e-5f) {
      _behind = true;
      return;
    }
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(_size);
    _box = _any ? Box2{glm::min(_box.min, pixel), glm::max(_box.max, pixel)} : Box2{pixel, pixel};
    _any = true;
  }
  void AddBox(const Mat4& transform, Vec3 low, Vec3 high) {
    for (int corner = 0; corner < 8; ++corner) Add(Vec3(transform * Vec4(Corner({low, high}, corner), 1)));
  }
  PixelBox Box(int margin) const {
    if (_behind) return {{0, 0}, _size};
    if (!_any) return {};
    return PixelBox::Around(_box, margin);
  }

 private:
  Mat4 _toClip;
  glm::ivec2 _size;
  Box2 _box;
  bool _any = false;
  bool _behind = false;
};

// Each group of joints, with the transform of each of its joints; a mesh without joints is one group, and carries all
// its vertices on its one transform.
template <class Each>
void ForEachGroup(const DeviceMesh& mesh, const MeshDraw& draw, const Each& each) {
  const auto bounds = mesh.jointBounds();
  std::vector<std::pair<const Mat4*, const DeviceMesh::Bounds*>> parts;
  const bool own = draw.transforms.size() > 1;
  for (const std::vector<int>& group : own ? mesh.jointGroups() : std::span<const std::vector<int>>()) {
    parts.clear();
    for (const int joint : group) {
      if (joint < std::ssize(draw.transforms)) parts.emplace_back(&draw.transforms[joint], &bounds[joint]);
    }
    if (!parts.empty()) each(parts);
  }
  if (own) return;
  parts.clear();
  for (const DeviceMesh::Bounds& box : bounds) {
    if (!box.IsEmpty()) parts.emplace_back(&draw.transforms.front(), &box);
  }
  if (!parts.empty()) each(parts);
}

void MixClip(std::uint64_t& key, const Clip& clip) {
  Mix(key, clip.bounds.has_value());
  if (clip.bounds) Mix(key, *clip.bounds);
  Mix(key, clip.shape.has_value());
  if (clip.shape) {
    Mix(key, clip.shape->box);
    Mix(key, clip.shape->radius);
    Mix(key, clip.shape->inverted);
  }
}

void MixMaterial(std::uint64_t& key, const Material& material, const AtlasTexture& atlas) {
  Mix(key, material.color.r);
  Mix(key, material.color.g);
  Mix(key, material.color.b);
  Mix(key, material.color.a);
  Mix(key, material.textureOffset);
  const bool textured = static_cast<bool>(material.texture);
  Mix(key, textured);
  if (!textured) return;
  const int cell = material.texture.info().cell->id;
  const AtlasPlace& place = atlas.PlaceOf(cell);
  Mix(key, cell);
  Mix(key, place.page);
  Mix(key, place.uv);
}

void MarkTriangles(std::vector<Mark>& marks, const DrawList& list, const DrawPass& pass,
                   std::span<const FlatDrawer::Vertex> flats, std::uint64_t passKey, glm::ivec2 size) {
  const Vec2 scale = Vec2(size) / list.screenSize;
  for (const DrawBatch& batch : pass.batches) {
    std::uint64_t batchKey = passKey;
    Mix(batchKey, Kind::Triangle);
    MixClip(batchKey, batch.clip);
    std::optional<PixelBox> clipped;
    if (batch.clip.bounds) {
      const Box2 bounds = batch.clip.bounds->Intersection({Vec2(0), list.screenSize});
      clipped = PixelBox{glm::round(bounds.min * scale), glm::round(bounds.max * scale)};
    }
    for (int first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
      std::uint64_t key = batchKey;
      Extent extent(pass.viewProjection, size);
      for (int corner = first; corner < first + 3; ++corner) {
        const std::uint32_t index = list.indices[corner];
        const FlatDrawer::Vertex& vertex = flats[index];
        Mix(key, vertex.position);
        Mix(key, vertex.uv);
        Mix(key, vertex.edge);
        Mix(key, vertex.color);
        Mix(key, list.vertices[index].cell);
        extent.Add(vertex.position);
      }
      PixelBox box = extent.Box(kFlatMargin);
      if (clipped) box = box.Intersection(*clipped);
      marks.push_back({key, box});
    }
  }
}

void MarkMeshes(std::vector<Mark>& marks, const DrawList& list, const DrawPass& pass, const AtlasTexture& atlas,
                MeshStore& store, std::uint64_t passKey, glm::ivec2 size) {
  const Mat4 toShadow = ShadowMap::Projection(list);
  // How far from the sun the farthest surface lies, in the map's clip space: a shadow reaches no further.
  float farthest = -1;
  if (list.shadows) {
    for (const MeshDraw& draw : pass.meshes) {
      ForEachGroup(store.Get(draw.mesh), draw, [&](const auto& parts) {
        for (const auto& [transform, bounds] : parts) {
          for (int corner = 0; corner < 8; ++corner) {
            farthest = std::max(farthest, (toShadow * (*transform * Vec4(Corner(*bounds, corner), 1))).z);
          }
        }
      });
    }
  }
  const Mat4 fromShadow = glm::inverse(toShadow);
  for (const MeshDraw& draw : pass.meshes) {
    const DeviceMesh& mesh = store.Get(draw.mesh);
    std::uint64_t meshKey = passKey;
    Mix(meshKey, mesh.id());
    MixMaterial(meshKey, draw.material, atlas);
    // Each group of joints leaves marks of its own, so that a moving part changes no more than its own place and
    // shade.
    ForEachGroup(mesh, draw, [&](const auto& parts) {
      std::uint64_t key = meshKey;
      Extent extent(pass.viewProjection, size);
      Vec3 low(std::numeric_limits<float>::max());
      Vec3 high(std::numeric_limits<float>::lowest());
      for (const auto& [transform, bounds] : parts) {
        Mix(key, *transform);
        extent.AddBox(*transform, bounds->low, bounds->high);
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 at(toShadow * (*transform * Vec4(Corner(*bounds, corner), 1)));
          low = glm::min(low, at);
          high = glm::max(high, at);
        }
      }
      std::uint64_t shapeKey = key;
      Mix(shapeKey, Kind::Mesh);
      marks.push_back({shapeKey, extent.Box(kMeshMargin)});
      if (!list.shadows || !draw.castsShadow) return;

      // The shade falls within the column behind the part, as the sun sees it, down to the farthest surface.
      std::uint64_t shadowKey = key;
      Mix(shadowKey, Kind::Shadow);
      Extent shade(pass.viewProjection, size);
      if (low.z - kShadowReach <= farthest + kShadowReach) {
        shade.AddBox(fromShadow, Vec3(Vec2(low) - kShadowReach, low.z - kShadowReach),
                     Vec3(Vec2(high) + kShadowReach, farthest + kShadowReach));
      }
      marks.push_back({shadowKey, shade.Box(kMeshMargin)});
    });
  }
}

}  // namespace

std::vector<Mark> FrameMarks(const DrawList& list, std::span<const FlatDrawer::Vertex> flats, const AtlasTexture& atlas,
                             MeshStore& store, glm::ivec2 size) {
  const PixelBox whole{{0, 0}, size};
  std::vector<Mark> marks;
  std::uint64_t frameKey = kFirstKey;
  Mix(frameKey, Kind::Frame);
  Mix(frameKey, list.screenSize);
  Mix(frameKey, list.shadows);
  Mix(frameKey, list.lightDirection);
  const Lighting& light = list.lighting;
  for (const Color& color : {light.sun, light.sky, light.ground})
    Mix(frameKey, Vec4(color.r, color.g, color.b, color.a));
  Mix(frameKey, light.shadowCentre);
  Mix(frameKey, light.shadowRadius);
  marks.push_back({frameKey, whole});
  for (const DrawPass& pass : list.passes) {
    std::uint64_t passKey = kFirstKey;
    Mix(passKey, pass.order);
    Mix(passKey, pass.viewProjection);
    Mix(passKey, pass.background.has_value());
    if (pass.background)
      Mix(passKey, Vec4(pass.background->r, pass.background->g, pass.background->b, pass.background->a));
    Mix(passKey, pass.meshes.empty());
    std::uint64_t key = passKey;
    Mix(key, Kind::Pass);
    marks.push_back({key, pass.background ? whole : PixelBox{}});
    MarkMeshes(marks, list, pass, atlas, store, passKey, size);
    MarkTriangles(marks, list, pass, flats, passKey, size);
  }
  return marks;
}

}  // namespace platform
