/*
 * Turns a mesh into two sets of vertices and indices, a full one for lit drawing and a leaner one
 * for depth. The `DeviceMesh` constructor measures what each joint carries, groups the joints that
 * share triangles, and puts the base's triangles before the limbs' in both index lists. Welding
 * keeps the number and order of the indices, so the counts taken before an upload still pick out
 * the parts when drawing. `MeshStore` builds a `DeviceMesh` when a mesh is first asked for and
 * drops it once the mesh has expired.
 */
#include "platform/gl/mesh_store.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace platform {

using namespace engine;

namespace {

// Vertices that are the same in every byte of `Key` become one, numbered in the order the triangles first use them. A
// software rasteriser then shades each vertex once and finds the ones a run of triangles needs close together.
template <class Vertex>
void UploadWelded(gl::Geometry& geometry, const Mesh& mesh, std::span<const std::uint32_t> triangles,
                  Vertex (*keep)(const MeshVertex&)) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  indices.reserve(triangles.size());
  std::unordered_map<std::string_view, std::uint32_t> numbers;
  const auto bytes = [](const Vertex& vertex) {
    return std::string_view(reinterpret_cast<const char*>(&vertex), sizeof(Vertex));
  };
  // The new number of each mesh vertex, ~0U until a triangle uses it, so its bytes are hashed only
  // once. Vertices that no triangle uses are not uploaded.
  std::vector<std::uint32_t> renumbered(mesh.vertices.size(), ~0U);
  vertices.reserve(mesh.vertices.size());
  for (const std::uint32_t index : triangles) {
    std::uint32_t& number = renumbered[index];
    if (number == ~0U) {
      const Vertex vertex = keep(mesh.vertices[index]);
      // The map's keys point into `vertices`, which must not move: it has room for every vertex.
      vertices.push_back(vertex);
      // When the bytes are known already, the map keeps its earlier key, so the copy just pushed
      // can be dropped without leaving a key that points at it. A triangle 5, 2, 7 whose vertex 7
      // equals vertex 5 becomes 0, 1, 0.
      const auto [found, added] = numbers.try_emplace(bytes(vertices.back()), vertices.size() - 1);
      if (!added) vertices.pop_back();
      number = found->second;
    }
    indices.push_back(number);
  }
  // With 65535 vertices the highest index is 65534, which 16 bits hold; one vertex more and the
  // whole list goes up in 32 bits.
  if (vertices.size() <= std::numeric_limits<std::uint16_t>::max()) {
    geometry.Upload(vertices, std::vector<std::uint16_t>(indices.begin(), indices.end()), GL_STATIC_DRAW);
  } else {
    geometry.Upload(vertices, indices, GL_STATIC_DRAW);
  }
}

// A piece no bigger than this across, in the mesh's units, casts no shadow: eyes, brows, buttons and the like.
constexpr float kLeastShadowedPiece = 0.15f;

// Marks each triangle of a piece, triangles joined at their corners, that fits within `kLeastShadowedPiece` every way.
// Corners on the same joint in the same place join whatever else differs, so seams in colour or texture split
// nothing.
std::vector<bool> SmallPieces(const Mesh& mesh) {
  // Each vertex leads through its parents to the root of its piece, which is its own parent.
  // `root` shortens the path as it climbs, so later lookups take fewer steps.
  std::vector<std::uint32_t> parent(mesh.vertices.size());
  std::iota(parent.begin(), parent.end(), 0U);
  const auto root = [&parent](std::uint32_t vertex) {
    while (parent[vertex] != vertex) vertex = parent[vertex] = parent[parent[vertex]];
    return vertex;
  };
  const auto join = [&](std::uint32_t a, std::uint32_t b) { parent[root(a)] = root(b); };

  using Place = std::array<std::uint32_t, 4>;
  const auto hash = [](const Place& place) {
    std::size_t seed = 0;
    for (const std::uint32_t word : place) seed = (seed ^ word) * 0x100000001B3ULL;
    return seed;
  };
  std::unordered_map<Place, std::uint32_t, decltype(hash)> places(mesh.vertices.size(), hash);
  for (std::uint32_t index = 0; index < mesh.vertices.size(); ++index) {
    const MeshVertex& vertex = mesh.vertices[index];
    // Places are compared bit by bit, so 0.0 and -0.0 differ. Since the joint counts too, parts on
    // different joints that merely touch stay separate pieces unless a triangle spans them.
    const Place place{std::bit_cast<std::uint32_t>(vertex.position.x), std::bit_cast<std::uint32_t>(vertex.position.y),
                      std::bit_cast<std::uint32_t>(vertex.position.z), std::bit_cast<std::uint32_t>(vertex.joint)};
    const auto [found, added] = places.try_emplace(place, index);
    if (!added) join(index, found->second);
  }
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    join(mesh.indices[first], mesh.indices[first + 1]);
    join(mesh.indices[first], mesh.indices[first + 2]);
  }

  std::vector<Vec3> least(mesh.vertices.size(), Vec3(std::numeric_limits<float>::max()));
  std::vector<Vec3> most(mesh.vertices.size(), Vec3(std::numeric_limits<float>::lowest()));
  // Must follow every join: a root that changed midway would leave a piece's box split between two
  // entries. Only the entries at roots are filled.
  for (const std::uint32_t index : mesh.indices) {
    const std::uint32_t piece = root(index);
    least[piece] = glm::min(least[piece], mesh.vertices[index].position);
    most[piece] = glm::max(most[piece], mesh.vertices[index].position);
  }
  std::vector<bool> small(mesh.indices.size() / 3);
  for (std::size_t triangle = 0; triangle < small.size(); ++triangle) {
    const std::uint32_t piece = root(mesh.indices[triangle * 3]);
    const Vec3 size = most[piece] - least[piece];
    // The longest side decides: a piece of 0.1 by 0.05 by 0.14 is small, while a strand 0.01 thick
    // and 0.2 long is not.
    small[triangle] = std::max({size.x, size.y, size.z}) < kLeastShadowedPiece;
  }
  return small;
}

}  // namespace

DeviceMesh::DeviceMesh(const Mesh& mesh, int id) : _id(id) {
  for (const MeshVertex& vertex : mesh.vertices) {
    // A negative joint counts as joint 0. The list grows to the highest joint met, and numbers
    // skipped on the way keep empty boxes.
    const auto joint = static_cast<std::size_t>(std::max(vertex.joint, 0.0f));
    if (joint >= _jointBounds.size()) _jointBounds.resize(joint + 1);
    _jointBounds[joint].low = glm::min(_jointBounds[joint].low, vertex.position);
    _jointBounds[joint].high = glm::max(_jointBounds[joint].high, vertex.position);
  }
  std::vector<int> group(_jointBounds.size());
  std::iota(group.begin(), group.end(), 0);
  const auto root = [&group](int joint) {
    while (group[joint] != joint) joint = group[joint] = group[group[joint]];
    return joint;
  };
  const auto jointOf = [&mesh](std::uint32_t index) {
    return static_cast<int>(std::max(mesh.vertices[index].joint, 0.0f));
  };
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const int a = root(jointOf(mesh.indices[first]));
    // `a` stays a root throughout, so all three corners end up under it. Triangles on joints 0, 1,
    // 1 and 1, 2, 2 put joints 0, 1 and 2 in one group.
    for (std::size_t corner = first + 1; corner < first + 3; ++corner) group[root(jointOf(mesh.indices[corner]))] = a;
  }
  // Where each root's group lies in `_jointGroups`, -1 until its first joint is met. If joints 0
  // and 3 share a triangle and joint 1 carries nothing, the groups are {0, 3} and {2}.
  std::vector<int> slot(group.size(), -1);
  for (int joint = 0; joint < std::ssize(group); ++joint) {
    if (_jointBounds[joint].IsEmpty()) continue;
    int& found = slot[root(joint)];
    if (found < 0) {
      found = static_cast<int>(_jointGroups.size());
      _jointGroups.emplace_back();
    }
    _jointGroups[found].push_back(joint);
  }
  const std::vector<bool> small = SmallPieces(mesh);
  // In both arrays, entry 0 takes every triangle and entry 1 those that cast shadows.
  std::array<std::vector<std::uint32_t>, 2> base;
  std::array<std::vector<std::uint32_t>, 2> limbs;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto triangle = std::span(mesh.indices).subspan(first, 3);
    // One corner on another joint is enough to make a triangle a limb, since that corner can move
    // away from the base.
    const bool inBase = std::ranges::all_of(triangle, [&mesh](auto index) { return mesh.vertices[index].joint == 0; });
    for (const bool shadowed : {false, true}) {
      if (shadowed && !inBase && small[first / 3]) continue;
      std::ranges::copy(triangle, std::back_inserter((inBase ? base : limbs)[shadowed ? 1 : 0]));
    }
  }
  const auto join = [&](int which, Counts& counts) {
    std::vector<std::uint32_t>& indices = base[which];
    // Counted before the limbs are appended, while `indices` still holds the base alone. With 30
    // base and 12 limb indices, the limbs are drawn from index 30 on.
    counts = {static_cast<int>(indices.size()), static_cast<int>(limbs[which].size())};
    indices.insert(indices.end(), limbs[which].begin(), limbs[which].end());
    return std::move(indices);
  };
  const std::vector<std::uint32_t> indices = join(0, _counts);
  const std::vector<std::uint32_t> depthIndices = join(1, _depthCounts);

  _geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, position));
  _geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, normal));
  _geometry.AddAttribute(2, GL_FLOAT, offsetof(MeshVertex, uv));
  _geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, color));
  _geometry.AddAttribute(1, GL_FLOAT, offsetof(MeshVertex, glow));
  _geometry.AddAttribute(1, GL_FLOAT, offsetof(MeshVertex, joint));
  UploadWelded<MeshVertex>(_geometry, mesh, indices, [](const MeshVertex& vertex) { return vertex; });

  _depthGeometry.AddAttribute(3, GL_FLOAT, offsetof(DepthVertex, position));
  _depthGeometry.AddAttribute(1, GL_FLOAT, offsetof(DepthVertex, joint));
  // Without normals, colours and texture coordinates far more vertices weld: a cube on one joint
  // with 24 vertices, one per face and corner, comes down to 8.
  UploadWelded<DepthVertex>(_depthGeometry, mesh, depthIndices,
                            [](const MeshVertex& vertex) { return DepthVertex{vertex.position, vertex.joint}; });
}

void DeviceMesh::Draw(Part part, const gl::Program& program, std::span<const Mat4> transforms) const {
  Draw(_geometry, _counts, part, program, transforms);
}

void DeviceMesh::DrawDepth(Part part, const gl::Program& program, std::span<const Mat4> transforms) const {
  Draw(_depthGeometry, _depthCounts, part, program, transforms);
}

void DeviceMesh::Draw(const gl::Geometry& geometry, Counts counts, Part part, const gl::Program& program,
                      std::span<const Mat4> transforms) {
  program.Set("models", transforms);
  // A mirroring transform has a negative determinant and turns the triangles' winding round, so
  // the front face turns with it. The first transform decides for the whole draw, so there must be
  // at least one, and the others should mirror alike. The setting stays in force afterwards.
  glFrontFace(glm::determinant(glm::mat3(transforms.front())) > 0 ? GL_CW : GL_CCW);
  // Also reached when a mesh has limbs but all of them are too small to cast shadows.
  if (counts.Of(part) == 0) return;
  geometry.Draw(part == Part::Limbs ? counts.base : 0, counts.Of(part));
}

const DeviceMesh& MeshStore::Get(const std::shared_ptr<const Mesh>& mesh) {
  const auto found = _meshes.find(mesh);
  // Looked up first so that an id is used up only when a mesh is built; ids start at 1. Keys
  // compare by ownership, so a new mesh at an expired one's address is not mistaken for it. `mesh`
  // must not be null.
  return found != _meshes.end() ? found->second : _meshes.try_emplace(mesh, *mesh, ++_lastId).first->second;
}

void MeshStore::ForgetUnused() {
  // References that `Get` returned for these meshes end here; those to the remaining ones stay
  // valid, as a map does not move its entries.
  std::erase_if(_meshes, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform
