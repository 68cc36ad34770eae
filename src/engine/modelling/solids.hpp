// The solids that models are made of, as meshes with soft edges.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.hpp"

namespace engine::modelling {

// Several colours take turns around a solid, or with `banded` along it, each over `width` faces.
struct Coat {
  std::vector<Color> colors{kWhite};
  bool banded = false;
  int width = 1;
};

// Stands on the origin. `steps` faces go round each edge.
Mesh RoundedBox(Vec3 size, float radius, int steps, Color color);
// Turns a profile of radius and height, going up the outside, about the y axis, and closes both ends.
Mesh Revolve(std::vector<Vec2> profile, int sides, const Coat& coat);
// Raises an outline of x and z from the ground.
Mesh Extrude(std::vector<Vec2> outline, float height, float bevel, Color color);
// A path that ends where it starts makes a loop.
Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides, const Coat& coat);
// Flat, facing up.
Mesh Strip(std::span<const Vec3> path, float width, const Coat& coat);

bool IsLoop(std::span<const Vec3> path);
// Cuts the corners, `passes` times over. The ends of an open path stay.
std::vector<Vec3> Smoothed(std::vector<Vec3> path, int passes);
float PathLength(std::span<const Vec3> path);
Vec3 PointAlong(std::span<const Vec3> path, float distance);

}  // namespace engine::modelling
