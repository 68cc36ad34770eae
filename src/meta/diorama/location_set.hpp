// A location's diorama as plain nodes and data, with none of the game's components on it yet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "meta/customization/option_rules.hpp"
#include "meta/diorama/location_staging.hpp"
#include "meta/diorama/waypoints_data.hpp"

namespace game {

struct LocationData;

// A place on the ground, in world space. A character with yaw 0 faces +z.
struct Spot {
  Vec3 position = kZero;
  float yaw = 0;
};

struct Bounds {
  Vec3 min = kZero;
  Vec3 max = kZero;

  Vec3 centre() const { return (min + max) / 2.0f; }
  Vec3 size() const { return max - min; }
};

struct Route {
  // At least two.
  std::vector<Waypoints_Data> waypoints_List;
  bool is_Random_Start_Point = true;
};

// One look of a prop. A look that moves by itself has a `StateMachine` on `node` with the triggers "freeze" and
// "continue"; one that travels names the part that does, and its route.
struct PropLook {
  Ref<Node> node;
  Ref<Node> traveller;
  Route route;
  // The waypoint at which the traveller waits while the prop is customised, and the way it then faces.
  int freezePoint = 0;
  std::optional<float> freezeYaw;
};

struct PropSet {
  int id = 0;
  std::string name;
  // Stands on the ground under the prop's middle, with a scale of 1; the game scales it and switches it on and off.
  Ref<Node> root;
  // Children of `root`. The game shows one at a time.
  PropLook plain;
  std::array<PropLook, kOptionCount> options;
  // Each option's main colours, for its card.
  std::array<std::vector<Color>, kOptionCount> swatches;
  // Around all four looks, in world space.
  Bounds bounds;
};

// A passer-by. The game builds the character and walks it.
struct Stroller {
  std::string model;
  Route route;
};

struct LocationSet {
  // Holds the surroundings and the counter, the props and the sun.
  Ref<Node> root;
  // Carries the location's light, colours and shadows set. The game turns it to `staging.defRotLight`.
  Ref<Node> sun;
  LocationStaging staging;
  std::vector<PropSet> props;

  Spot cashier;
  Spot mainCharacter;
  // The first is at the counter; 17 make a full queue.
  std::vector<Spot> queuePoints;
  // Where a served customer walks off to, about a second's walk from the counter.
  Spot leavePoint;
  std::vector<Stroller> strollers;
};

// Builds `location.objAdress` at the origin under `parent`. Throws, naming the file and the field, when it is missing
// or wrong.
LocationSet BuildLocationSet(const LocationData& location, Node& parent);

}  // namespace game
