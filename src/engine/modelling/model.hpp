// A built model: one mesh, however many parts and joints it has, and the signs and effects that go with it.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.hpp"
#include "engine/scene/node.hpp"

namespace engine::modelling {

// Back and forth by `amount`, once in `seconds`.
struct Wave {
  Vec3 amount{0};
  float seconds = 1;
  bool operator==(const Wave&) const = default;
};

struct JointMotion {
  // Degrees a second.
  Vec3 spin{0};
  Wave swing;
  Wave bob;
  Wave pulse;
  // A share of the waves' period.
  float phase = 0;
  bool operator==(const JointMotion&) const = default;
};

// Joint 0 is the model's own node.
struct Joint {
  std::string name;
  int parent = 0;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  JointMotion motion;
};

struct Attachment {
  enum class Kind { Picture, Text, Effect };

  Kind kind = Kind::Picture;
  // The picture's name, the text or the effect's name.
  std::string content;
  Color color = kWhite;
  Color outline = kClear;
  // Its size is the node's scale.
  Joint place;
  float size = 1;
};

struct Model {
  std::shared_ptr<const Mesh> mesh;
  std::vector<Joint> joints;
  std::vector<Attachment> attachments;
  // At rest.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Moves() const;
};

bool IsEffect(std::string_view name);

// Gives `node` the model's mesh, a child for each joint and attachment, and a `Mechanism` if it moves.
Ref<MeshRenderer> Assemble(const Model& model, Node& node);

// Spins and sways the joints of a model; it holds them still while disabled.
class Mechanism : public Component {
 public:
  void Drive(Node& joint, const Joint& rest) { _driven.push_back({joint, rest}); }

 private:
  struct Driven {
    Ref<Node> node;
    Joint rest;
  };

  void OnUpdate() override;

  std::vector<Driven> _driven;
  double _time = 0;
};

}  // namespace engine::modelling
