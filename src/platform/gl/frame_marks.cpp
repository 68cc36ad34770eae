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

// Each group of joints, with the transform of each of its joints and the joints; a mesh without joints is one group,
// and carries all its vertices on its one transform.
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
    if (!parts.empty()) each(parts, std::span<const int>(group));
  }
  if (own) return;
  parts.clear();
  for (const DeviceMesh::Bounds& box : bounds) {
    if (!box.IsEmpty()) parts.emplace_back(&draw.transforms.front(), &box);
  }
  if (!parts.empty()) each(parts, std::span<const int>());
}

int CellOf(float at) {
  return std::clamp(static_cast<int>(std::floor((at + 1) * 0.5f * ShadeFloor::kCells)), 0, ShadeFloor::kCells - 1);
}
float CellEdge(int cell) { return static_cast<float>(cell) * 2 / ShadeFloor::kCells - 1; }

// For each group of a frame, this many laid in a floor, past which it is laid afresh.
constexpr long kMostLaid = 2;

// One group of a mesh's joints that stood still since the frame before: all of a mesh without joints, or the joints
// marked in `joints`.
struct StillGroup {
  const MeshDraw* draw;
  std::vector<bool> joints;
  std::uint64_t stance;
};

// Lays the triangles of a group that stands still into the floor. Over a cell a triangle lies between its plane's
// nearest and farthest corners of the part of the cell within the triangle's box, and within its own corners.
void LayInto(ShadeFloor& floor, const StillGroup& group) {
  const MeshDraw& draw = *group.draw;
  const bool rigid = group.joints.empty();
  const std::vector<MeshVertex>& vertices = draw.mesh->vertices;
  std::vector<Mat4> toMap;
  toMap.reserve(draw.transforms.size());
  for (const Mat4& transform : draw.transforms) toMap.push_back(floor.toShadow * transform);
  const auto jointOf = [rigid](const MeshVertex& vertex) { return rigid ? 0 : static_cast<int>(vertex.joint); };
  const auto carried = [&](const MeshVertex& vertex) {
    const int joint = jointOf(vertex);
    return rigid || (joint < std::ssize(group.joints) && group.joints[joint]);
  };
  const auto place = [&](const MeshVertex& vertex) { return Vec3(toMap[jointOf(vertex)] * Vec4(vertex.position, 1)); };
  const std::vector<std::uint32_t>& indices = draw.mesh->indices;
  constexpr int kLast = ShadeFloor::kCells - 1;
  for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
    if (!carried(vertices[indices[first]])) continue;
    const Vec3 a = place(vertices[indices[first]]);
    const Vec3 b = place(vertices[indices[first + 1]]);
    const Vec3 c = place(vertices[indices[first + 2]]);
    const Vec3 low = glm::min(a, glm::min(b, c));
    const Vec3 high = glm::max(a, glm::max(b, c));
    const Vec3 normal = glm::cross(b - a, c - a);
    // A triangle seen edge on by the sun, or reaching past the map, counts at its farthest over all its cells.
    const bool flat = std::abs(normal.z) > 1e-3f * glm::length(normal);
    const int x0 = CellOf(low.x);
    const int x1 = CellOf(high.x);
    const int y0 = CellOf(low.y);
    const int y1 = CellOf(high.y);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        float nearest = low.z;
        float farthest = high.z;
        if (flat && x > 0 && x < kLast && y > 0 && y < kLast) {
          float nearCorner = std::numeric_limits<float>::max();
          float farCorner = std::numeric_limits<float>::lowest();
          for (const int dx : {0, 1}) {
            for (const int dy : {0, 1}) {
              // The corners of the part of the cell that the triangle's box covers.
              const Vec2 point(dx == 0 ? std::max(CellEdge(x), low.x) : std::min(CellEdge(x + 1), high.x),
                               dy == 0 ? std::max(CellEdge(y), low.y) : std::min(CellEdge(y + 1), high.y));
              const float depth = a.z - (normal.x * (point.x - a.x) + normal.y * (point.y - a.y)) / normal.z;
              nearCorner = std::min(nearCorner, depth);
              farCorner = std::max(farCorner, depth);
            }
          }
          nearest = std::max(nearest, nearCorner);
          farthest = std::min(farthest, farCorner);
        }
        const std::size_t cell = static_cast<std::size_t>(y) * ShadeFloor::kCells + x;
        floor.nearest[cell] = std::min(floor.nearest[cell], nearest);
        floor.farthest[cell] = std::max(floor.farthest[cell], farthest);
      }
    }
  }
}

// The pixels where a shadow cast over the square from `low` to `high` of the map, from `nearest` on, can land on what
// stood still: row by row of cells, the part of each surface that lies behind `nearest`.
PixelBox ShadeOver(const ShadeFloor& floor, const Mat4& viewProjection, glm::ivec2 size, Vec2 low, Vec2 high,
                   float nearest) {
  PixelBox shade;
  const int x0 = CellOf(low.x);
  const int x1 = CellOf(high.x);
  for (int y = CellOf(low.y); y <= CellOf(high.y); ++y) {
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();
    int first = x1 + 1;
    int last = x0 - 1;
    for (int x = x0; x <= x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * ShadeFloor::kCells + x;
      if (floor.farthest[cell] < nearest) continue;
      from = std::min(from, std::max(nearest, floor.nearest[cell]));
      to = std::max(to, floor.farthest[cell]);
      first = std::min(first, x);
      last = std::max(last, x);
    }
    if (last < first) continue;
    Extent extent(viewProjection * floor.fromShadow, size);
    extent.AddBox(Mat4(1), Vec3(std::max(low.x, CellEdge(first)), std::max(low.y, CellEdge(y)), from),
                  Vec3(std::min(high.x, CellEdge(last + 1)), std::min(high.y, CellEdge(y + 1)), to));
    shade = shade.Union(extent.Box(kMeshMargin));
  }
  return shade;
}

// Lays the groups that stood still since the frame before into `floor`, those it lacks on top of what it holds: those
// that went stay in it, which only makes it reach further. Tells which of `groups` stood still.
std::vector<bool> UpdateFloor(ShadeFloor& floor, std::span<const StillGroup> groups, const Mat4& toShadow) {
  std::vector<bool> still;
  still.reserve(groups.size());
  std::vector<std::uint64_t> stances;
  stances.reserve(groups.size());
  for (const StillGroup& group : groups) {
    stances.push_back(group.stance);
    still.push_back(std::ranges::binary_search(floor.lastStances, group.stance));
  }
  std::ranges::sort(stances);
  floor.lastStances = std::move(stances);
  // Laid afresh when the sun's view changed, or when what went since would make it reach too far.
  if (floor.toShadow != toShadow || std::ssize(floor.laid) > kMostLaid * std::ssize(groups) + kMostLaid) {
    floor.toShadow = toShadow;
    floor.fromShadow = glm::inverse(toShadow);
    floor.laid.clear();
    constexpr auto kAll = static_cast<std::size_t>(ShadeFloor::kCells) * ShadeFloor::kCells;
    floor.nearest.assign(kAll, std::numeric_limits<float>::max());
    floor.farthest.assign(kAll, std::numeric_limits<float>::lowest());
  }
  const std::size_t before = floor.laid.size();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (!still[i] ||
        std::binary_search(floor.laid.begin(), floor.laid.begin() + static_cast<long>(before), groups[i].stance)) {
      continue;
    }
    floor.laid.push_back(groups[i].stance);
    LayInto(floor, groups[i]);
  }
  std::ranges::sort(floor.laid);
  return still;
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
                MeshStore& store, std::uint64_t passKey, glm::ivec2 size, ShadeFloor& floor) {
  const Mat4 toShadow = ShadowMap::Projection(list);
  // Each group of joints leaves marks of its own, so that a moving part changes no more than its own place and shade.
  struct Group {
    std::uint64_t key;
    Extent extent;
    // As the sun sees it.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    bool castsShadow;
  };
  std::vector<Group> groups;
  std::vector<StillGroup> stances;
  // How far from the sun the farthest surface lies, in the map's clip space: a shadow reaches no further.
  float farthest = -1;
  for (const MeshDraw& draw : pass.meshes) {
    const DeviceMesh& mesh = store.Get(draw.mesh);
    std::uint64_t meshKey = passKey;
    Mix(meshKey, mesh.id());
    MixMaterial(meshKey, draw.material, atlas);
    ForEachGroup(mesh, draw, [&](const auto& parts, std::span<const int> joints) {
      Group& group = groups.emplace_back(meshKey, Extent(pass.viewProjection, size));
      group.castsShadow = draw.castsShadow;
      for (const auto& [transform, bounds] : parts) {
        Mix(group.key, *transform);
        group.extent.AddBox(*transform, bounds->low, bounds->high);
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 at(toShadow * (*transform * Vec4(Corner(*bounds, corner), 1)));
          group.low = glm::min(group.low, at);
          group.high = glm::max(group.high, at);
        }
      }
      farthest = std::max(farthest, group.high.z);
      std::vector<bool> carried;
      if (draw.transforms.size() > 1) {
        carried.assign(draw.transforms.size(), false);
        for (const int joint : joints) {
          if (joint < std::ssize(carried)) carried[joint] = true;
        }
      }
      stances.push_back({&draw, std::move(carried), group.key});
    });
  }
  const std::vector<bool> still =
      list.shadows ? UpdateFloor(floor, stances, toShadow) : std::vector<bool>(groups.size(), false);
  const Mat4 fromShadow = glm::inverse(toShadow);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& group = groups[i];
    // A group that has just come to stand still is drawn again once more: in the frame before it was not yet among
    // what the shadows were found to land on.
    std::uint64_t shapeKey = group.key;
    Mix(shapeKey, Kind::Mesh);
    Mix(shapeKey, static_cast<bool>(still[i]));
    marks.push_back({shapeKey, group.extent.Box(kMeshMargin)});
    if (!list.shadows || !group.castsShadow) continue;

    // The shade falls within the column behind the part, as the sun sees it, down to the farthest surface, and there
    // on the cells of what stood still that lie behind the part. On what moved it falls within what is drawn again.
    std::uint64_t shadowKey = group.key;
    Mix(shadowKey, Kind::Shadow);
    Extent shade(pass.viewProjection, size);
    const Vec2 columnLow = Vec2(group.low) - kShadowReach;
    const Vec2 columnHigh = Vec2(group.high) + kShadowReach;
    const float nearest = group.low.z - kShadowReach;
    if (nearest <= farthest + kShadowReach) {
      shade.AddBox(fromShadow, Vec3(columnLow, nearest), Vec3(columnHigh, farthest + kShadowReach));
    }
    const PixelBox landing = ShadeOver(floor, pass.viewProjection, size, columnLow, columnHigh, nearest)
                                 .Intersection(shade.Box(kMeshMargin));
    marks.push_back({shadowKey, landing});
  }
}

}  // namespace

std::vector<Mark> FrameMarks(const DrawList& list, std::span<const FlatDrawer::Vertex> flats, const AtlasTexture& atlas,
                             MeshStore& store, glm::ivec2 size, std::vector<ShadeFloor>& floors) {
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
  int meshPasses = 0;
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
    if (!pass.meshes.empty()) {
      if (std::ssize(floors) <= meshPasses) floors.resize(meshPasses + 1);
      MarkMeshes(marks, list, pass, atlas, store, passKey, size, floors[meshPasses++]);
    }
    MarkTriangles(marks, list, pass, flats, passKey, size);
  }
  return marks;
}

PixelBox ScreenBox(const DeviceMesh& mesh, const MeshDraw& draw, const Mat4& viewProjection, glm::ivec2 size) {
  Extent extent(viewProjection, size);
  ForEachGroup(mesh, draw, [&](const auto& parts, std::span<const int>) {
    for (const auto& [transform, bounds] : parts) extent.AddBox(*transform, bounds->low, bounds->high);
  });
  return extent.Box(kFlatMargin);
}

}  // namespace platform
