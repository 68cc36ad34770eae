// Keeps meshes on the device for as long as the game holds them.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/mesh.hpp"
#include "platform/gl/gl_objects.hpp"

namespace platform {

class DeviceMesh {
 public:
  // The base is what the first joint carries: in a prop with moving parts, all that stands still.
  enum class Part { Whole, Base, Limbs };

  DeviceMesh(const engine::Mesh& mesh, int id);

  // Never given to another mesh.
  int id() const { return _id; }
  // Around the vertices that each joint carries, in its own space; a joint that carries none has an empty box.
  struct Bounds {
    engine::Vec3 low{std::numeric_limits<float>::max()};
    engine::Vec3 high{std::numeric_limits<float>::lowest()};
    bool IsEmpty() const { return high.x < low.x; }
  };
  std::span<const Bounds> jointBounds() const { return _jointBounds; }
  // The joints that share triangles, together: what one group's joints cover lies within their boxes.
  std::span<const std::vector<int>> jointGroups() const { return _jointGroups; }
  bool Has(Part part) const { return _counts.Of(part) > 0; }
  // With `program`, which must be in use, and a transform for each joint that the part needs.
  void Draw(Part part, const gl::Program& program, std::span<const engine::Mat4> transforms) const;
  // The same, with positions alone, for a program that writes only depth. Of the limbs it draws no piece as small as
  // a face's features: at the game's scale their shadows fall within the larger parts' or are too small to see. The
  // base, which stands still and is drawn seldom, keeps all its pieces.
  void DrawDepth(Part part, const gl::Program& program, std::span<const engine::Mat4> transforms) const;

 private:
  // What depth needs of a vertex. Faces that meet at an edge share these even where their colours or normals differ.
  struct DepthVertex {
    engine::Vec3 position;
    float joint;
  };

  // How many of a geometry's indices draw the base and the limbs, which follow the base.
  struct Counts {
    int base = 0;
    int limbs = 0;
    int Of(Part part) const { return (part == Part::Limbs ? 0 : base) + (part == Part::Base ? 0 : limbs); }
  };

  static void Draw(const gl::Geometry& geometry, Counts counts, Part part, const gl::Program& program,
                   std::span<const engine::Mat4> transforms);

  int _id;
  std::vector<Bounds> _jointBounds;
  std::vector<std::vector<int>> _jointGroups;
  gl::Geometry _geometry{sizeof(engine::MeshVertex)};
  // Leaves out the limbs' pieces too small for their shadows to be seen.
  gl::Geometry _depthGeometry{sizeof(DepthVertex)};
  Counts _counts;
  Counts _depthCounts;
};

class MeshStore {
 public:
  const DeviceMesh& Get(const std::shared_ptr<const engine::Mesh>& mesh);
  void ForgetUnused();

 private:
  std::map<std::weak_ptr<const engine::Mesh>, DeviceMesh, std::owner_less<>> _meshes;
  int _lastId = 0;
};

}  // namespace platform
