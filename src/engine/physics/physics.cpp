/*
 * Keeps a list of the enabled boxes and searches it from end to end, for rays and for triggers
 * alike. Both start from bounds aligned to the world axes. A ray then gets an exact test in the
 * box's own space, while a trigger stops at the bounds, so a turned box can count as inside before
 * its faces touch. Boxes join and leave the list through OnEnable and OnDisable.
 */
#include "engine/physics/physics.hpp"

#include "engine/scene/global.hpp"

namespace engine {
namespace {

Global<std::vector<BoxCollider*>> colliders;

struct Bounds {
  Vec3 centre;
  Vec3 extent;
};

Bounds WorldBounds(const BoxCollider& box) {
  const Mat4& world = box.node().worldMatrix();
  const Vec3 half = box.size / 2.0f;
  // Each half edge adds its absolute reach along every world axis. A unit box turned 45 degrees
  // about z reaches 0.5 * 0.707 twice along x, so its extent there is 0.707.
  return {TransformPoint(world, box.centre),
          glm::abs(Vec3(world[0]) * half.x) + glm::abs(Vec3(world[1]) * half.y) + glm::abs(Vec3(world[2]) * half.z)};
}

bool Overlap(const Bounds& a, const Bounds& b) {
  // The comparison is strict, so boxes that merely touch do not overlap.
  return glm::all(glm::lessThan(glm::abs(a.centre - b.centre), a.extent + b.extent));
}

// Where along the ray it enters a box about the origin: negative when it starts inside.
std::optional<float> Entry(Vec3 origin, Vec3 direction, Vec3 extent, float length) {
  float enter = -length;
  float leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them: it either runs between them all the
    // way or misses the box. Dividing would give huge or undefined distances.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (std::abs(origin[axis]) > extent[axis]) return std::nullopt;
      continue;
    }
    const float a = (-extent[axis] - origin[axis]) / direction[axis];
    const float b = (extent[axis] - origin[axis]) / direction[axis];
    // The ray is inside the box only where it is between all three pairs of faces, so the latest
    // entry and the earliest exit count. From x = -5 along +x with extent 1, a is 4 and b is 6.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

std::optional<float> Intersect(const BoxCollider& box, const Ray& ray, float length) {
  const Bounds bounds = WorldBounds(box);
  const Vec3 origin = ray.origin - bounds.centre;
  // The bounds enclose the box, so a miss here spares the matrix inverse.
  if (!Entry(origin, ray.direction, bounds.extent, length)) return std::nullopt;

  const glm::mat3 basis(box.node().worldMatrix());
  // A box flattened to no volume has no inverse and cannot be hit.
  if (std::abs(glm::determinant(basis)) < 1e-20f) return std::nullopt;
  const glm::mat3 toLocal = glm::inverse(basis);
  // The local direction is not normalized again, which keeps the result in world units. With a
  // node scale of 2, origin -6 becomes -3 and direction 1 becomes 0.5; a unit box is then entered
  // at (-0.5 + 3) / 0.5 = 5, as in the world.
  const auto entry = Entry(toLocal * origin, toLocal * ray.direction, glm::abs(box.size) / 2.0f, length);
  return entry && *entry >= 0 ? entry : std::nullopt;
}

}  // namespace

void BoxCollider::OnEnable() { colliders->push_back(this); }

void BoxCollider::OnDisable() { std::erase(*colliders, this); }

void Trigger::OnLateUpdate() {
  const Bounds own = WorldBounds(*this);
  Refs<BoxCollider> now;
  for (BoxCollider* other : *colliders) {
    if (other != this && Overlap(own, WorldBounds(*other))) now.emplace_back(other);
  }
  // The new state is stored before any event goes out, and the loops below run over local lists,
  // so a handler may enable or disable boxes.
  const Refs<BoxCollider> before = std::exchange(_inside, now);
  for (const Ref<BoxCollider>& other : before) {
    if (other && other->IsLive() && std::ranges::find(now, other) == now.end()) exited(other);
  }
  for (const Ref<BoxCollider>& other : now) {
    if (std::ranges::find(before, other) == before.end()) entered(other);
  }
}

std::vector<RayHit> physics::RaycastAll(const Ray& ray, float length, std::uint32_t layerMask) {
  // A unit direction makes `length` and the hit distances world units.
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::vector<RayHit> hits;
  for (BoxCollider* box : *colliders) {
    if ((layerMask & (1U << static_cast<unsigned>(box->node().layer))) == 0) continue;
    if (const auto distance = Intersect(*box, unit, length)) {
      hits.push_back({box->node(), box, unit.origin + unit.direction * *distance, *distance});
    }
  }
  // Stable, so boxes at equal distance stay in the order in which they were enabled.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> physics::Raycast(const Ray& ray, float length, std::uint32_t layerMask) {
  const std::vector<RayHit> hits = RaycastAll(ray, length, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine
