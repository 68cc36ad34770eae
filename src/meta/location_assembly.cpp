/*
 * Turns a location's authored data into a live set under one root node. The set is built first,
 * then each prop gets its upgrade module, looks and effects, and the people are added with the
 * queue and the strollers' walks. The root is switched on once everything is in place, and the
 * staging goes back to the caller for the camera and the light.
 */
#include "meta/location_assembly.hpp"

#include <stdexcept>

#include "engine/motion/particle_system.hpp"
#include "engine/motion/state_machine.hpp"
#include "engine/services/services.hpp"
#include "meta/camera/light_controller.hpp"
#include "meta/characters/cast.hpp"
#include "meta/characters/char_randomizer.hpp"
#include "meta/characters/character_path_behavior.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/customization/upgrade_animated_holder.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/diorama/location_plan.hpp"
#include "meta/diorama/location_set.hpp"
#include "meta/effects.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "ui/theme/effects.hpp"

namespace game {

namespace {

// `walker` stays null for a look without a traveller, and the holder is given that null. The
// look's own state machine is passed along as its animation.
Ref<Node> AddLook(const PropLook& look) {
  Ref<Character_Path_Behavior> walker;
  if (look.traveller) walker = look.traveller->Add<Character_Path_Behavior>(look.route);
  look.node->Add<Upgrade_Animated_Holder>({.char_path_behav = walker,
                                           .target_point_freeze = look.freezePoint,
                                           .custom_rot = look.freezeYaw,
                                           .anim = look.node->Get<StateMachine>()});
  return look.node;
}

void AddProp(const PropSet& set, std::string_view file, Node& parent) {
  // The component has a node of its own, since the model is inactive until it is bought.
  Node& node = parent.AddChild("prop_" + std::to_string(set.id));
  node.SetPosition(set.bounds.centre());
  const auto prop = node.Add<Upgrade_Individual_Module>();
  prop->upgrade_data = {.upgrade_name = set.name,
                        .upgrade_id = set.id,
                        .picture = Picture(PropPictureName(file, set.id, 0)),
                        .bounds = set.bounds};
  prop->model = set.root;
  prop->mesh_to_hide = AddLook(set.plain);
  // Picture 0 belongs to the plain look, so option 0 uses picture 1, option 1 picture 2, and so
  // on.
  for (int i = 0; i < kOptionCount; ++i) {
    prop->Customization_Options[i] = {.mesh_to_show = AddLook(set.options[i]),
                                      .swatch = set.swatches[i],
                                      .picture = Picture(PropPictureName(file, set.id, i + 1))};
  }

  // Half the diagonal of the bounds, so the effects scale with the prop: a size of 2 by 2 by 1 has
  // a diagonal of 3 and gives 1.5.
  const float radius = glm::length(set.bounds.size()) / 2;
  prop->particle = AddEffect(node, "reveal");
  theme::Puff(*prop->particle, radius);
  theme::SparkleBurst(*prop->particle, radius);
  prop->buy_customization_particle = AddEffect(node, "restyle");
  theme::SparkleBurst(*prop->buy_customization_particle, radius);
}

void Populate(const LocationSet& set, std::string_view file, Node& root) {
  if (set.sun) set.sun->Add<Light_Controller>();
  for (const PropSet& prop : set.props) AddProp(prop, file, root);

  Node& people = root.AddChild("people");
  people.Add<Char_Randomizer>();
  StandAt(BuildMainCharacter(people), set.mainCharacter);
  // Built before the queue, which takes the cashier's state machine.
  Node& cashier = BuildCashier(people);
  StandAt(cashier, set.cashier);
  people.Add<Que_System>(
      {.quePoints = set.queuePoints, .leavePoint = set.leavePoint, .cashierAnim = cashier.Get<StateMachine>()});
  for (const Stroller& stroller : set.strollers) {
    BuildCustomer(stroller.model, people).Add<Character_Path_Behavior>(stroller.route);
  }
}

}  // namespace

LocationStaging SpawnLocation(const LocationData& location, Node& parent) {
  // Checked before a node is added, so this failure has nothing to clean up.
  if (!services().assets.Has(location.objAdress)) throw std::runtime_error(location.objAdress + " is missing");
  // Inactive while it is built, so that no hook runs for a set that turns out to be broken.
  Node& root = parent.AddChild(location.location_id);
  root.SetActive(false);
  try {
    const LocationSet set = BuildLocationSet(location, root);
    Populate(set, location.objAdress, root);
    // Still inside the try block, so an exception thrown while the set is switched on removes it
    // too.
    root.SetActive(true);
    return set.staging;
  } catch (...) {
    // Takes down all that was built under the root, then passes the error on for the caller to
    // choose another location.
    root.Destroy();
    throw;
  }
}

}  // namespace game
