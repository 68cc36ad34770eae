/*
 * Works out which roles a component's class plays and remembers the answer at two levels.
 * `Classify` runs the casts once per class, a table indexed by `kind` keeps the result, and each
 * node caches the union for its components. Roles say nothing of whether a component is enabled,
 * so callers check that themselves. The table grows without a lock, so calls must not overlap
 * between threads.
 */
#include "engine/widgets/frame_role.hpp"

#include <optional>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/mesh.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {
namespace {

FrameRole Classify(Component& component) {
  std::uint8_t bits = 0;
  const auto add = [&bits](const void* match, FrameRole role) {
    if (match) bits |= static_cast<std::uint8_t>(role);
  };
  add(component.As<Drawable>(), FrameRole::Drawn);
  add(component.As<Graphic>(), FrameRole::Graphic);
  add(component.As<MeshRenderer>(), FrameRole::Mesh);
  add(component.As<Camera>(), FrameRole::Camera);
  add(component.As<Light>(), FrameRole::Light);
  add(component.As<Canvas>(), FrameRole::Canvas);
  add(component.As<Mask>(), FrameRole::Mask);
  add(component.As<CanvasGroup>(), FrameRole::Group);
  return static_cast<FrameRole>(bits);
}

}  // namespace

FrameRole RolesOf(Component& component) {
  // Classes are numbered for the whole process, so the answers outlive a run.
  static std::vector<std::optional<FrameRole>> roles;
  const std::size_t kind = component.kind();
  if (kind >= roles.size()) roles.resize(kind + 1);
  // This reference holds only while the table is not resized, so `Classify` must not call
  // `RolesOf`.
  std::optional<FrameRole>& known = roles[kind];
  if (!known) known = Classify(component);
  return *known;
}

FrameRole RolesOf(const Node& node) {
  // Tells a note apart from none, as a node without components also has one.
  constexpr std::uint16_t kNoted = 1U << 8U;
  // The eight roles fill the low byte, so the mark is the ninth bit: a drawn graphic is noted as
  // 256 + 3 = 259 and read back as 3.
  if (const std::uint16_t note = node.componentNote(); note & kNoted) return static_cast<FrameRole>(note & ~kNoted);
  auto roles = FrameRole::None;
  for (const auto& component : node.components()) roles = roles | RolesOf(*component);
  node.NoteComponents(static_cast<std::uint16_t>(kNoted | static_cast<std::uint8_t>(roles)));
  return roles;
}

}  // namespace engine
