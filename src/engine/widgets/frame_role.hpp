// What a component is to the building of a frame. The scene and the widgets are walked every frame, so each component
// is asked one question there, answered once for its whole class, instead of one for each thing the walk looks for.
#pragma once

#include <cstdint>

#include "engine/scene/node.hpp"

namespace engine {

// A class may play several: a graphic is also drawn.
enum class FrameRole : std::uint8_t {
  None = 0,
  Drawn = 1 << 0,
  Graphic = 1 << 1,
  Mesh = 1 << 2,
  Camera = 1 << 3,
  Light = 1 << 4,
  Canvas = 1 << 5,
  Mask = 1 << 6,
  Group = 1 << 7,
};

constexpr FrameRole operator|(FrameRole a, FrameRole b) {
  return static_cast<FrameRole>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
// True when the roles include any of `wanted`.
constexpr bool Has(FrameRole roles, FrameRole wanted) {
  return (static_cast<std::uint8_t>(roles) & static_cast<std::uint8_t>(wanted)) != 0;
}

FrameRole RolesOf(Component& component);
// Those of all its components together, kept on the node until its components change.
FrameRole RolesOf(const Node& node);
inline bool Plays(Component& component, FrameRole role) { return Has(RolesOf(component), role); }

// Only for a component that plays the role of `T`: cheaper than `As`, which asks again.
template <class T>
T& AsPlaying(Component& component) {
  return static_cast<T&>(component);
}

}  // namespace engine
