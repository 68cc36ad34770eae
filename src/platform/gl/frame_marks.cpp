#include "platform/gl/frame_marks.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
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
// In the shadow map's clip space, across the sun: how far a shadow can reach past its caster. A surface is lifted off
// itself by 1.6 texels, its soft edge samples a texel away and each sample blends the texels around: five texels.
constexpr float kShadowReach = 10.0f / ShadowMap::kSize;
// In the map's texture space: how far past its caster a shadow can reach a place found as the sunlit tiles' are,
// which are lifted already. The soft edge samples some 0.7 texels away on a small screen and 1 on a large one, and each
// sample blends the texels around it.
constexpr float kSampleReach = 2.2f / ShadowMap::kSize;
// Toward the sun, in the same space: how far that lift can take a surface nearer the sun, some 0.001, with room to
// spare.
constexpr float kLiftReach = 0.004f;
static_assert(ShadeFloor::kCells == ShadowMap::kLitCells);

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

// A convex polygon in the map's clip space: a triangle cut by the four sides of a cell has seven corners at most.
struct Polygon {
  std::array<Vec3, 8> corners;
  int count = 0;
};

// What of `polygon` lies on the side of the line `axis` = `edge` that `sign` points to.
Polygon Cut(const Polygon& polygon, int axis, float edge, float sign) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec3& corner = polygon.corners[i];
    const Vec3& next = polygon.corners[(i + 1) % polygon.count];
    const float here = sign * (corner[axis] - edge);
    const float there = sign * (next[axis] - edge);
    if (here >= 0) kept.corners[kept.count++] = corner;
    if ((here >= 0) != (there >= 0)) kept.corners[kept.count++] = corner + (next - corner) * (here / (here - there));
  }
  return kept;
}
Polygon Within(const Polygon& polygon, int axis, float low, float high) {
  return Cut(Cut(polygon, axis, low, 1), axis, high, -1);
}

// Lays the triangles of a group that stands still into the floor: over each cell, the part of each triangle within
// the cell, which leaves out the cells that a long thin triangle's box reaches and the triangle does not. What lies
// past the map's edge is left out too: no shadow falls there.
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
  for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
    if (!carried(vertices[indices[first]])) continue;
    Polygon triangle{
        {place(vertices[indices[first]]), place(vertices[indices[first + 1]]), place(vertices[indices[first + 2]])}, 3};
    const Vec3 low = glm::min(triangle.corners[0], glm::min(triangle.corners[1], triangle.corners[2]));
    const Vec3 high = glm::max(triangle.corners[0], glm::max(triangle.corners[1], triangle.corners[2]));
    if (high.x < -1 || low.x > 1 || high.y < -1 || low.y > 1) continue;
    for (int y = CellOf(low.y); y <= CellOf(high.y); ++y) {
      const Polygon row = Within(triangle, 1, CellEdge(y), CellEdge(y + 1));
      if (row.count == 0) continue;
      float rowLow = std::numeric_limits<float>::max();
      float rowHigh = std::numeric_limits<float>::lowest();
      for (int i = 0; i < row.count; ++i) {
        rowLow = std::min(rowLow, row.corners[i].x);
        rowHigh = std::max(rowHigh, row.corners[i].x);
      }
      for (int x = CellOf(rowLow); x <= CellOf(rowHigh); ++x) {
        const Polygon part = Within(row, 0, CellEdge(x), CellEdge(x + 1));
        if (part.count == 0) continue;
        const std::size_t cell = static_cast<std::size_t>(y) * ShadeFloor::kCells + x;
        for (int i = 0; i < part.count; ++i) {
          floor.nearest[cell] = std::min(floor.nearest[cell], part.corners[i].z);
          floor.farthest[cell] = std::max(floor.farthest[cell], part.corners[i].z);
        }
      }
    }
  }
}

// The pixels where a shadow cast over the square from `low` to `high` of the map, from `nearest` on, can land on what
// stood still: row by row of cells, the part of each surface that lies behind `nearest`.
PixelBox ShadeOver(const ShadeFloor& floor, std::span<const float> farthestLit, const Mat4& viewProjection,
                   glm::ivec2 size, Vec2 low, Vec2 high, float nearest) {
  PixelBox shade;
  const int x0 = CellOf(low.x);
  const int x1 = CellOf(high.x);
  const Mat4 toScreen = viewProjection * floor.fromShadow;
  for (int y = CellOf(low.y); y <= CellOf(high.y); ++y) {
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();
    int first = x1 + 1;
    int last = x0 - 1;
    for (int x = x0; x <= x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * ShadeFloor::kCells + x;
      const float farthest =
          farthestLit.empty() ? floor.farthest[cell] : std::min(floor.farthest[cell], farthestLit[cell] + kLiftReach);
      const float nearestThere = std::max(nearest, floor.nearest[cell]);
      if (farthest < nearestThere) continue;
      from = std::min(from, nearestThere);
      to = std::max(to, farthest);
      first = std::min(first, x);
      last = std::max(last, x);
    }
    if (last < first) continue;
    Extent extent(toScreen, size);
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
                MeshStore& store, std::uint64_t passKey, glm::ivec2 size, ShadeFloor& floor, const CastShade* cast,
                std::vector<ShadeColumn>* movingColumns) {
  const std::span<const float> farthestLit = cast != nullptr ? cast->farthestLit : std::span<const float>();
  const Mat4 toShadow = ShadowMap::Projection(list);
  // Each group of joints leaves marks of its own, so that a moving part changes no more than its own place and shade.
  struct Group {
    std::uint64_t key;
    Extent extent;
    // As the sun sees it.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    bool castsShadow;
    // Whether it goes into the map of what moves.
    bool castsMovingShadow;
    // Whether all of it is drawn from the kept layer, when it stands still.
    bool kept;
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
      // All of a mesh whose base moved, and the limbs of one whose base stood still.
      const bool baseStill = cast != nullptr && cast->baseStandsStill[&draw - pass.meshes.data()] != 0;
      const bool limbs = joints.empty() ? mesh.Has(DeviceMesh::Part::Limbs)
                                        : std::ranges::any_of(joints, [](int joint) { return joint != 0; });
      group.castsMovingShadow = !baseStill || limbs;
      group.kept = cast != nullptr && cast->keptBases[&draw - pass.meshes.data()] != 0 && !limbs;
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
  // Where the kept layer takes the sun bounds where moving shadows land on it. What stood still and is not in it (the
  // limbs of what stands, and the parts of what moved that did not) is marked tile by tile, and a shadow over one of
  // those tiles counts all of it.
  const SunlitTiles* sunlit =
      cast != nullptr && cast->sunlit != nullptr && cast->sunlit->Fit(size, pass.viewProjection, toShadow)
          ? cast->sunlit
          : nullptr;
  std::vector<char> notKept;
  if (sunlit != nullptr) {
    notKept.assign(static_cast<std::size_t>(sunlit->count.x) * sunlit->count.y, 0);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (!still[i] || groups[i].kept) continue;
      const PixelBox box = groups[i].extent.Box(kMeshMargin).Intersection({{0, 0}, size});
      if (box.IsEmpty()) continue;
      const glm::ivec2 first = box.low / SunlitTiles::kSide;
      const glm::ivec2 last = (box.high - 1) / SunlitTiles::kSide;
      for (int y = first.y; y <= last.y; ++y) {
        std::fill_n(notKept.begin() + static_cast<long>(y) * sunlit->count.x + first.x, last.x - first.x + 1, 1);
      }
    }
  }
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
    const float nearest = group.low.z - kLiftReach;
    if (nearest <= farthest + kLiftReach) {
      shade.AddBox(fromShadow, Vec3(columnLow, nearest), Vec3(columnHigh, farthest + kLiftReach));
    }
    PixelBox landing = ShadeOver(floor, farthestLit, pass.viewProjection, size, columnLow, columnHigh, nearest)
                           .Intersection(shade.Box(kMeshMargin));
    // In the map's texture space, around the caster alone: the sunlit tiles' places are lifted already.
    const ShadeColumn column{Vec2(group.low) * 0.5f + 0.5f - kSampleReach,
                             Vec2(group.high) * 0.5f + 0.5f + kSampleReach, nearest * 0.5f + 0.5f};
    // A shadow in the map of what stands still darkens what the kept layer shows as out of the sun: that bound holds
    // only for the shadows of what moves. There the shadow leaves a mark for each run of tiles it can reach, so that
    // what lies between them is not smoothed again.
    if (group.castsMovingShadow) {
      if (movingColumns != nullptr) movingColumns->push_back(column);
      if (sunlit != nullptr) {
        for (const PixelBox& run : ShadeRuns(*sunlit, column, landing, notKept)) marks.push_back({shadowKey, run});
        continue;
      }
    }
    marks.push_back({shadowKey, landing});
  }
}

}  // namespace

std::vector<Mark> FrameMarks(const DrawList& list, std::span<const FlatDrawer::Vertex> flats, const AtlasTexture& atlas,
                             MeshStore& store, glm::ivec2 size, std::vector<ShadeFloor>& floors, const CastShade* cast,
                             std::vector<ShadeColumn>& movingColumns, std::size_t& overMeshes) {
  const PixelBox whole{{0, 0}, size};
  movingColumns.clear();
  overMeshes = std::numeric_limits<std::size_t>::max();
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
      const bool first = meshPasses == 0;
      MarkMeshes(marks, list, pass, atlas, store, passKey, size, floors[meshPasses], first ? cast : nullptr,
                 first && cast != nullptr ? &movingColumns : nullptr);
      if (first) overMeshes = marks.size();
      ++meshPasses;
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
