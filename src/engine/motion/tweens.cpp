/*
 * Builds the ready-made node and value tweens on top of Custom and To. A Channel names a vector of
 * the node by its getter and setter, so that Whole, OneAxis and Punch serve position, scale and
 * angles alike. Start values are read when the tween begins, not when it is made, so tweens queued
 * one after another each go on from where the node then is. The node is also the tween's target,
 * which is what lets the closures hold it by reference: no step runs after it is destroyed.
 */
#include "engine/motion/tweens.hpp"

namespace engine::tween {
namespace {

// One of a node's vectors, as its getter and setter.
struct Channel {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};
constexpr Channel kPosition{&Node::position, &Node::SetPosition};
constexpr Channel kLocalPosition{&Node::localPosition, &Node::SetLocalPosition};
constexpr Channel kScale{&Node::localScale, &Node::SetLocalScale};
constexpr Channel kLocalEuler{&Node::localEuler, &Node::SetLocalEuler};

Tween Whole(Node& node, Channel channel, Vec3 to, float seconds) {
  const auto get = [&node, channel] { return (node.*channel.get)(); };
  const auto set = [&node, channel](Vec3 value) { (node.*channel.set)(value); };
  return To(node, get, set, to, seconds);
}

Tween OneAxis(Node& node, Channel channel, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto get = [&node, channel, index] { return (node.*channel.get)()[index]; };
  const auto set = [&node, channel, index](float value) {
    // Reads the whole vector again at each step and replaces one part, so that tweens of other
    // axes can run at the same time.
    Vec3 whole = (node.*channel.get)();
    whole[index] = value;
    (node.*channel.set)(whole);
  };
  return To(node, get, set, to, seconds);
}

// Angle by angle rather than along an arc, so that an overshooting ease swings on about the same axes.
Tween Turn(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Vec3 degrees, float seconds) {
  return Custom(node, seconds, [&node, get, set, degrees]() -> Step {
    const Vec3 from = ToEuler((node.*get)());
    const Vec3 turn{DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y), DeltaAngle(from.z, degrees.z)};
    // Counts back from the goal, so that t = 1 gives exactly `degrees`. From 350 to 10 the turn is
    // 20: it starts at -10, which is the same angle as 350, and passes 0 halfway.
    return [&node, set, degrees, turn](float t) { (node.*set)(FromEuler(degrees - turn * (1 - t))); };
  });
}

// Each swing is weaker than the last and takes longer.
float PunchOffset(float t, int swings, float elasticity) {
  // The turning point at the end of a swing, as a share of the amount. Odd ones go backward,
  // scaled by elasticity; before the first swing and after the last it is 0, so that the motion
  // starts and ends at rest.
  const auto peak = [=](int swing) {
    if (swing < 0 || swing >= swings - 1) return 0.0f;
    const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
    return swing % 2 == 0 ? strength : -strength * elasticity;
  };
  // Swing k lasts k + 1 units, n(n + 1) / 2 in all. For 3 swings that is 6 units: t = 0.5 gives 3,
  // the first two swings use them up, and the third starts from the second's peak, -2/3 at full
  // elasticity.
  float left = t * static_cast<float>(swings * (swings + 1)) / 2;
  for (int swing = 0; swing < swings; ++swing) {
    const auto length = static_cast<float>(swing + 1);
    if (left < length) return Lerp(peak(swing - 1), peak(swing), ease::OutQuad(left / length));
    left -= length;
  }
  return 0;
}

Tween Punch(Node& node, Channel channel, Vec3 amount, float seconds, int vibrato, float elasticity) {
  // At least two swings, one out and one back. A vibrato of 10 over 0.25 s gives 2.5, cut to 2.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
  const auto begin = [=, &node]() -> Step {
    return [=, &node, rest = (node.*channel.get)()](float t) {
      (node.*channel.set)(rest + amount * PunchOffset(t, swings, Clamp01(elasticity)));
    };
  };
  // PunchOffset eases each swing itself, so the default OutQuad must not bend the time as well.
  return Custom(node, seconds, begin).Ease(ease::Linear);
}

}  // namespace

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is given rather than read from the target, which here only decides how long the
  // tween may live.
  return To(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(Node& node, Vec3 to, float seconds) { return Whole(node, kPosition, to, seconds); }
Tween Move(Node& node, Axis axis, float to, float seconds) { return OneAxis(node, kPosition, axis, to, seconds); }
Tween MoveLocal(Node& node, Vec3 to, float seconds) { return Whole(node, kLocalPosition, to, seconds); }
Tween MoveLocal(Node& node, Axis axis, float to, float seconds) {
  return OneAxis(node, kLocalPosition, axis, to, seconds);
}
Tween Scale(Node& node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
Tween Scale(Node& node, Axis axis, float to, float seconds) { return OneAxis(node, kScale, axis, to, seconds); }

Tween Rotate(Node& node, Vec3 degrees, float seconds) {
  return Turn(node, &Node::rotation, &Node::SetRotation, degrees, seconds);
}

Tween RotateLocal(Node& node, Vec3 degrees, float seconds) {
  return Turn(node, &Node::localRotation, &Node::SetLocalRotation, degrees, seconds);
}

Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
  return Custom(node, seconds, [&node, degrees]() -> Step {
    return [&node, degrees, from = node.localRotation()](float t) {
      // Scales the angles rather than blending between two rotations, since a full turn ends where
      // it began and a blend would not move. With 720 degrees, t = 0.25 gives 180.
      node.SetLocalRotation(from * FromEuler(degrees * t));
    };
  });
}

Tween PunchScale(Node& node, Vec3 amount, float seconds, int vibrato, float elasticity) {
  return Punch(node, kScale, amount, seconds, vibrato, elasticity);
}
Tween PunchPosition(Node& node, Vec3 amount, float seconds, int vibrato, float elasticity) {
  // Punches use local values, so the rest pose stays right while a parent moves.
  return Punch(node, kLocalPosition, amount, seconds, vibrato, elasticity);
}
Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  return Punch(node, kLocalEuler, degrees, seconds, vibrato, elasticity);
}

}  // namespace engine::tween
