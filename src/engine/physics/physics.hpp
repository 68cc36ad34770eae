// Box colliders, rays against them, and triggers that tell when another box enters or leaves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

// A box in its node's space. It counts only while live.
class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec3 boxSize, Vec3 boxCentre = kZero) : size(boxSize), centre(boxCentre) {}

  Vec3 size = kOne;
  Vec3 centre = kZero;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Compares world bounds once a frame. A collider that is switched off or destroyed leaves without an exit.
class Trigger : public BoxCollider {
 public:
  using BoxCollider::BoxCollider;

  Event<Ref<BoxCollider>> entered;
  Event<Ref<BoxCollider>> exited;

 private:
  void OnLateUpdate() override;

  Refs<BoxCollider> _inside;
};

struct RayHit {
  Ref<Node> node;
  Ref<BoxCollider> collider;
  Vec3 point;
  float distance;
};

namespace physics {

inline constexpr std::uint32_t kAllLayers = ~0U;

// The nearest box that the ray enters; one that holds the ray's origin is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float length, std::uint32_t layerMask = kAllLayers);
// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float length, std::uint32_t layerMask = kAllLayers);

}  // namespace physics
}  // namespace engine
