#include "platform/gl/mesh_store.hpp"

#include <algorithm>
#include <limits>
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
  std::vector<std::uint32_t> renumbered(mesh.vertices.size(), ~0U);
  vertices.reserve(mesh.vertices.size());
  for (const std::uint32_t index : triangles) {
    std::uint32_t& number = renumbered[index];
    if (number == ~0U) {
      const Vertex vertex = keep(mesh.vertices[index]);
      // The map's keys point into `vertices`, which must not move: it has room for every vertex.
      vertices.push_back(vertex);
      const auto [found, added] = numbers.try_emplace(bytes(vertices.back()), vertices.size() - 1);
      if (!added) vertices.pop_back();
      number = found->second;
    }
    indices.push_back(number);
  }
  if (vertices.size() <= std::numeric_limits<std::uint16_t>::max()) {
    geometry.Upload(vertices, std::vector<std::uint16_t>(indices.begin(), indices.end()), GL_STATIC_DRAW);
  } else {
    geometry.Upload(vertices, indices, GL_STATIC_DRAW);
  }
}

}  // namespace

DeviceMesh::DeviceMesh(const Mesh& mesh, int id) : _id(id) {
  std::vector<std::uint32_t> indices;
  std::vector<std::uint32_t> limbs;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto triangle = std::span(mesh.indices).subspan(first, 3);
    const bool inBase = std::ranges::all_of(triangle, [&mesh](auto index) { return mesh.vertices[index].joint == 0; });
    std::ranges::copy(triangle, std::back_inserter(inBase ? indices : limbs));
  }
  _baseIndices = static_cast<int>(indices.size());
  _limbIndices = static_cast<int>(limbs.size());
  indices.insert(indices.end(), limbs.begin(), limbs.end());

  _geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, position));
  _geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, normal));
  _geometry.AddAttribute(2, GL_FLOAT, offsetof(MeshVertex, uv));
  _geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, color));
  _geometry.AddAttribute(1, GL_FLOAT, offsetof(MeshVertex, glow));
  _geometry.AddAttribute(1, GL_FLOAT, offsetof(MeshVertex, joint));
  UploadWelded<MeshVertex>(_geometry, mesh, indices, [](const MeshVertex& vertex) { return vertex; });

  _depthGeometry.AddAttribute(3, GL_FLOAT, offsetof(DepthVertex, position));
  _depthGeometry.AddAttribute(1, GL_FLOAT, offsetof(DepthVertex, joint));
  UploadWelded<DepthVertex>(_depthGeometry, mesh, indices,
                            [](const MeshVertex& vertex) { return DepthVertex{vertex.position, vertex.joint}; });
}

int DeviceMesh::IndexCount(Part part) const {
  return (part == Part::Limbs ? 0 : _baseIndices) + (part == Part::Base ? 0 : _limbIndices);
}

void DeviceMesh::Draw(Part part, const gl::Program& program, std::span<const Mat4> transforms) const {
  Draw(_geometry, part, program, transforms);
}

void DeviceMesh::DrawDepth(Part part, const gl::Program& program, std::span<const Mat4> transforms) const {
  Draw(_depthGeometry, part, program, transforms);
}

void DeviceMesh::Draw(const gl::Geometry& geometry, Part part, const gl::Program& program,
                      std::span<const Mat4> transforms) const {
  program.Set("models", transforms);
  glFrontFace(glm::determinant(glm::mat3(transforms.front())) > 0 ? GL_CW : GL_CCW);
  geometry.Draw(part == Part::Limbs ? _baseIndices : 0, IndexCount(part));
}

const DeviceMesh& MeshStore::Get(const std::shared_ptr<const Mesh>& mesh) {
  const auto found = _meshes.find(mesh);
  return found != _meshes.end() ? found->second : _meshes.try_emplace(mesh, *mesh, ++_lastId).first->second;
}

void MeshStore::ForgetUnused() {
  std::erase_if(_meshes, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform
