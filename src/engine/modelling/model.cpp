/*
 * Turns a built model into scene nodes and keeps them moving. Assemble adds the mesh renderer,
 * then makes one child node for each joint after the first, and hangs the attachments on those
 * joints. Joints with a motion go to a Mechanism, whose OnUpdate works out the pose afresh from
 * the rest pose and the total time, so errors do not pile up from frame to frame. The effect table
 * answers IsEffect and supplies the recipes for Attach, so both know the same names.
 */
#include "engine/modelling/model.hpp"

#include <map>

#include "engine/motion/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/clock.hpp"

namespace engine::modelling {
namespace {

// Each is about one unit across.
const std::map<std::string_view, ParticleRecipe> kEffects{{"spray",
                                                           {.rate = 45,
                                                            .lifetime = {0.8f, 0.95f},
                                                            .speed = {2.3f, 2.7f},
                                                            .size = {0.07f, 0.13f},
                                                            .spread = 20,
                                                            .gravity = {0, -6.5f, 0}}},
                                                          {"smoke",
                                                           {.rate = 3,
                                                            .lifetime = {2, 2.6f},
                                                            .speed = {0.4f, 0.55f},
                                                            .size = {0.25f, 0.35f},
                                                            .spread = 12,
                                                            .gravity = {0.1f, 0, 0},
                                                            .endSize = 2.6f,
                                                            .fadeIn = 0.1f,
                                                            .fadeOut = 0.8f}},
                                                          {"fire",
                                                           {.blend = Blend::Additive,
                                                            .rate = 22,
                                                            .lifetime = {0.5f, 0.8f},
                                                            .speed = {0.6f, 1.1f},
                                                            .size = {0.35f, 0.5f},
                                                            .spread = 12,
                                                            .area = {0.25f, 0, 0.25f},
                                                            .endSize = 0.1f,
                                                            .fadeIn = 0.2f}},
                                                          {"sparkle",
                                                           {.rate = 6,
                                                            .lifetime = {0.7f, 1.2f},
                                                            .speed = {0.05f, 0.25f},
                                                            .size = {0.07f, 0.13f},
                                                            .spread = 40,
                                                            .area = {1, 1, 1},
                                                            .endSize = 0.2f,
                                                            .growIn = 0.3f}},
                                                          {"bubbles",
                                                           {.rate = 4,
                                                            .lifetime = {1.6f, 2.4f},
                                                            .speed = {0.35f, 0.6f},
                                                            .size = {0.08f, 0.2f},
                                                            .spread = 25,
                                                            .area = {0.4f, 0, 0.4f},
                                                            .growIn = 0.2f,
                                                            .fadeOut = 0.1f}}};

Node& AddJoint(const Joint& joint, const Refs<Node>& joints) {
  // The parent must already be in `joints`, so a model lists parents before their children.
  Node& node = joints[joint.parent]->AddChild(joint.name);
  node.SetLocalPosition(joint.position);
  node.SetLocalRotation(joint.rotation);
  return node;
}

void Attach(const Attachment& attachment, Node& node) {
  // Pictures and texts are made at unit size, and the node's scale gives them their real one.
  node.SetLocalScale(attachment.size);
  if (attachment.kind == Attachment::Kind::Picture) {
    const auto sprite = node.Add<SpriteRenderer>(Picture(attachment.content), Vec2(1));
    sprite->keepAspect = true;
    sprite->color = attachment.color;
  } else if (attachment.kind == Attachment::Kind::Text) {
    const auto text = node.Add<WorldText>();
    text->text = attachment.content;
    text->color = attachment.color;
    // An outline with zero alpha, the default, means no outline at all.
    text->style.outline = attachment.outline.a > 0 ? 0.1f : 0;
    text->style.outlineColor = attachment.outline;
  } else {
    // A copy, because the table is shared by all models. `at` throws for an unknown name, so names
    // must pass IsEffect first, as the model builder sees to.
    ParticleRecipe recipe = kEffects.at(attachment.content);
    recipe.loop = true;
    recipe.flat = false;
    node.Add<ParticleSystem>(std::move(recipe))->color = attachment.color;
  }
}

}  // namespace

bool Model::Moves() const {
  return std::ranges::any_of(joints, [](const Joint& joint) { return joint.motion != JointMotion{}; });
}

bool IsEffect(std::string_view name) { return kEffects.contains(name); }

Ref<MeshRenderer> Assemble(const Model& model, Node& node) {
  const auto renderer = node.Add<MeshRenderer>(model.mesh);
  // Stays null for a model at rest, which then has no update to run. The loop below uses it only
  // for joints that move, and for those Moves was true.
  const Ref<Mechanism> mechanism = model.Moves() ? node.Add<Mechanism>() : nullptr;
  // Index 0 is the model's own node, so the numbers here match Joint::parent and the joint numbers
  // stored in the mesh's vertices.
  Refs<Node> joints{node};
  // Skips joint 0, which has its node already; the list must therefore hold at least that one
  // joint.
  for (const Joint& joint : std::span(model.joints).subspan(1)) {
    joints.emplace_back(AddJoint(joint, joints));
    if (joint.motion != JointMotion{}) mechanism->Drive(*joints.back(), joint);
  }
  // Runs after all joints exist, since an attachment may hang on any of them, and before the list
  // is moved away below.
  for (const Attachment& attachment : model.attachments) Attach(attachment, AddJoint(attachment.place, joints));
  // With joint 0 alone, the vertices are already in the space of the node, and the renderer gets
  // no joint list.
  if (joints.size() > 1) renderer->joints = std::move(joints);
  return renderer;
}

void Mechanism::OnUpdate() {
  _time += clocks::Delta();
  for (const auto& [node, rest] : _driven) {
    const JointMotion& motion = rest.motion;
    const auto now = [&](const Wave& wave) {
      // A phase of 0.25 starts the sine at its peak. The division needs a period other than 0,
      // which the default of 1 gives.
      return wave.amount * static_cast<float>(std::sin(2 * kPi * (_time / wave.seconds + motion.phase)));
    };
    // The remainder is taken in double before narrowing to float, so a spin stays smooth after a
    // long time: 90 degrees a second for 5 seconds is 450, which becomes 90.
    const Vec3 spun = glm::mod(glm::dvec3(motion.spin) * _time, 360.0);
    // The bob is turned by the rest rotation, so it runs along the joint's own axes and not its
    // parent's.
    node->SetLocalPosition(rest.position + rest.rotation * now(motion.bob));
    // The rest rotation stands on the left, so spin and swing turn about the joint's axes as they
    // are at rest.
    node->SetLocalRotation(rest.rotation * FromEuler(spun + now(motion.swing)));
    // The rest scale is 1, as a joint stores none; a pulse of 0.1 swings between 0.9 and 1.1.
    node->SetLocalScale(kOne + now(motion.pulse));
  }
}

}  // namespace engine::modelling
