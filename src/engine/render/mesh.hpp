// Lit, opaque triangle meshes, and the one light that shades them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/render/picture.hpp"
#include "engine/scene/component.hpp"

namespace engine {

inline constexpr int kMostJoints = 48;

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  // From 0 to 1 over the material's texture.
  Vec2 uv{0};
  Color color = kWhite;
  // 1 shows the colour as it is, whatever the light: lamps and screens.
  float glow = 0;
  // Which of the renderer's joints carries the vertex; its position is then in that joint's space.
  float joint = 0;
};

// Triangles run clockwise as seen from outside. A mesh does not change once a renderer holds it.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

struct Material {
  Color color = kWhite;
  // Multiplies the colours; where it is transparent the surface is cut away.
  Picture texture;
  Vec2 textureOffset{0};
  bool operator==(const Material&) const = default;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<const Mesh> shape, Material surface = {})
      : mesh(std::move(shape)), material(surface) {}

  std::shared_ptr<const Mesh> mesh;
  Material material;
  bool castsShadow = true;
  // Lets one mesh, and so one draw call, have moving parts. The parts of an inactive joint are hidden.
  Refs<Node> joints;
};

struct Lighting {
  Color sun = Color::Hex(0x5C5038);
  // The light that upward and downward faces get everywhere, also in shadow.
  Color sky = Color::Hex(0xBDC1DA);
  Color ground = Color::Hex(0xCBB8B2);
  // Shadows are drawn within this sphere.
  Vec3 shadowCentre{0};
  float shadowRadius = 20;
  bool operator==(const Lighting&) const = default;
};

// Shines along its node's forward axis. The first live one lights the scene.
class Light : public Component {
 public:
  Lighting lighting;
};

enum class ShadowQuality { None = 0, All = 2 };

namespace quality {
ShadowQuality Shadows();
void SetShadows(ShadowQuality shadows);
}  // namespace quality

}  // namespace engine
