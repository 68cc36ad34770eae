/*
 * Turns a location plan into nodes under a parent and keeps the last plan read, so that coming
 * back to the same location skips the reading and building of models. Each call makes new nodes,
 * and the kept plan is only read from while it does.
 */
#include "meta/diorama/location_set.hpp"

#include "engine/motion/state_machine.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/diorama/location_plan.hpp"

namespace game {
namespace {

// Stops the node's own movement for as long as the state lasts. The node must carry a `Mechanism`,
// so only looks whose model moves are given this state.
class HoldMechanism : public StateBehaviour {
  void OnEnter(StateMachine& machine) override { machine.node().Get<modelling::Mechanism>()->SetEnabled(false); }
  void OnExit(StateMachine& machine) override { machine.node().Get<modelling::Mechanism>()->SetEnabled(true); }
};

PropLook AssembleLook(const LookPlan& plan, Node& node) {
  PropLook look{.node = node, .route = plan.route};
  Assemble(plan.model, node);
  if (plan.model.Moves()) {
    node.Add<StateMachine>(
        {.states = {{.name = "continue"}, {.name = "freeze", .behaviours = {std::make_shared<HoldMechanism>()}}}});
  }
  if (plan.traveller) {
    look.traveller = node.AddChild("traveller");
    Assemble(*plan.traveller, *look.traveller);
    // A route starts at its last waypoint.
    look.freezePoint = static_cast<int>(plan.route.waypoints_List.size()) - 1;
    // Waypoints are in world space, so this is the world position and not the local one.
    look.traveller->SetPosition(plan.route.waypoints_List.back().position);
    look.traveller->SetLocalEuler({0, plan.route.waypoints_List.back().yaw, 0});
  }
  return look;
}

PropSet AssembleProp(const PropPlan& plan, Node& parent) {
  PropSet prop{.id = plan.id, .name = plan.name, .root = parent.AddChild(plan.name), .bounds = plan.bounds};
  // Placed before the looks are assembled: a traveller is set down in world space and would be
  // carried along if the root moved afterwards.
  prop.root->SetLocalPosition(plan.position);
  prop.plain = AssembleLook(plan.looks.front(), prop.root->AddChild("plain"));
  for (int option = 0; option < kOptionCount; ++option) {
    Node& node = prop.root->AddChild("option" + std::to_string(option));
    // Only the plain look starts visible.
    node.SetActive(false);
    // Look 0 is the plain one, so option 0 takes look 1.
    prop.options[option] = AssembleLook(plan.looks[option + 1], node);
    prop.swatches[option] = plan.looks[option + 1].swatch;
  }
  return prop;
}

}  // namespace

LocationSet AssembleLocation(const LocationPlan& plan, Node& parent) {
  // A copy, since the plan is used again. Its `props` are still empty and are filled below.
  LocationSet set = plan.set;
  set.root = parent.AddChild("location");
  set.sun = set.root->AddChild("sun");
  set.sun->SetLocalEuler(set.staging.defRotLight);
  set.sun->Add<Light>()->lighting = plan.lighting;
  for (const PropPlan& prop : plan.props) set.props.push_back(AssembleProp(prop, *set.root));
  // The ground comes first in a file and is drawn last, where most of it is already hidden.
  for (auto part = plan.scenery.rbegin(); part != plan.scenery.rend(); ++part) {
    Assemble(part->model, set.root->AddChild("scenery"))->castsShadow = part->castsShadow;
  }
  return set;
}

LocationSet BuildLocationSet(const LocationData& location, Node& parent) {
  // The player comes back to the same location after every level.
  static std::pair<std::string, LocationPlan> last;
  // The empty name is tested too, because the untouched cache has that name and would otherwise
  // pass for a plan already read.
  if (last.first != location.objAdress || last.first.empty()) {
    last = {};  // Before reading, so that two locations are never held at once.
    // If reading throws, the cache stays empty and the next call reads again.
    last = {location.objAdress, ReadLocationPlan(location.objAdress)};
  }
  return AssembleLocation(last.second, parent);
}

}  // namespace game
