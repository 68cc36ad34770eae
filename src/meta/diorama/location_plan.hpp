// A location file, checked and built into models, before any node is made of it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/modelling/model.hpp"
#include "meta/diorama/location_set.hpp"

namespace game {

// The plain one, then the options.
inline constexpr int kLookCount = kOptionCount + 1;
inline constexpr int kQueueLength = 17;

struct LookPlan {
  modelling::Model model;
  std::optional<modelling::Model> traveller;
  Route route;
  std::vector<Color> swatch;
};

struct PropPlan {
  int id = 0;
  std::string name;
  Vec3 position = kZero;
  std::array<LookPlan, kLookCount> looks;
  Bounds bounds;
};

struct SceneryPlan {
  modelling::Model model;
  bool castsShadow = true;
};

struct LocationPlan {
  // With everything but its nodes and props.
  LocationSet set;
  Lighting lighting;
  std::vector<SceneryPlan> scenery;
  std::vector<PropPlan> props;
};

// Throws, naming the file and the line. docs/content.md describes the file.
LocationPlan ReadLocationPlan(const std::string& assetPath);
LocationSet AssembleLocation(const LocationPlan& plan, Node& parent);

// The picture of a prop in one look (0 plain, then the options), drawn from its own model as the game is built.
// `locationFile` is the location's asset, such as "locations/park.txt".
std::string PropPictureName(std::string_view locationFile, int propId, int look);

// The pose from which `target` is in the middle of a 9:16 screen that is `width` across there.
CameraPose PoseLookingAt(Vec3 target, Vec2 pitchAndYaw, float width, float fov);

}  // namespace game
