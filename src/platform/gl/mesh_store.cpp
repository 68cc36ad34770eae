#include "platform/gl/mesh_store.hpp"

#include <algorithm>

namespace platform {

using namespace engine;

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
  _geometry.Upload(mesh.vertices, indices, GL_STATIC_DRAW);
}

int DeviceMesh::IndexCount(Part part) const {
  return (part == Part::Limbs ? 0 : _baseIndices) + (part == Part::Base ? 0 : _limbIndices);
}

void DeviceMesh::Draw(Part part, const gl::Program& program, std::span<const Mat4> transforms) const {
  program.Set("models", transforms);
  glFrontFace(glm::determinant(glm::mat3(transforms.front())) > 0 ? GL_CW : GL_CCW);
  _geometry.Draw(part == Part::Limbs ? _baseIndices : 0, IndexCount(part));
}

const DeviceMesh& MeshStore::Get(const std::shared_ptr<const Mesh>& mesh) {
  const auto found = _meshes.find(mesh);
  return found != _meshes.end() ? found->second : _meshes.try_emplace(mesh, *mesh, ++_lastId).first->second;
}

void MeshStore::ForgetUnused() {
  std::erase_if(_meshes, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform
