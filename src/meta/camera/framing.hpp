// Where things fall on the screen, and how to aim the camera at them. Points are in canvas units from the screen's
// centre; since a taller screen only adds room above and below, they hold for every screen.
#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "meta/diorama/location_set.hpp"

namespace game::framing {

inline constexpr Vec2 kShortestScreen{1242, 2208};
// Clear of the header, the buttons and the screen's sides.
inline constexpr Box2 kDotArea{{-545, -490}, {545, 640}};
inline constexpr float kDotSpacing = 140;
// Between the header and the customisation panel.
inline constexpr Box2 kCloseUpArea{{-480, -90}, {480, 800}};

// The vertical field of view that shows, on a screen of this size, the width that `fov` shows on the shortest.
float FitFov(float fov, Vec2 screenSize);
Vec2 Project(const CameraPose& view, Vec3 point);
Box2 Project(const CameraPose& view, const Bounds& bounds);

// A dot on each prop, moved only as far as it takes to keep them apart and inside `kDotArea`.
std::vector<Vec2> PlaceDots(const CameraPose& view, const std::vector<Bounds>& props);
// Turns and zooms, from where `view` stands, until the prop fills `kCloseUpArea`.
CameraPose CloseUp(const CameraPose& view, const Bounds& prop);
// The first visit's flight, `time` seconds in.
CameraPose CutscenePose(const LocationStaging& staging, float time);

}  // namespace game::framing
