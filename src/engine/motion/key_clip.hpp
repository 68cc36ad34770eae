// Key-framed motion of a node and its named descendants.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/motion/ease.hpp"

namespace engine {

enum class Channel {
  // Added to where the node rested when a clip first moved it.
  Position,
  // Euler degrees, on top of the rest rotation.
  Rotation,
  // The local scale itself.
  Scale,
  // x is the alpha of the node's canvas group, image or sprite.
  Alpha,
  // The node is active while x is above one half.
  Active,
};

struct Key {
  // `arrival` eases the way from the key before.
  Key(float seconds, Vec3 to, Easing arrival = ease::InOutSine) : time(seconds), value(to), ease(arrival) {}
  Key(float seconds, float to, Easing arrival = ease::InOutSine) : Key(seconds, Vec3(to), arrival) {}

  float time;
  Vec3 value;
  Easing ease;
};

struct KeyTrack {
  // A descendant's name; empty for the player's own node. A track whose node is missing is skipped.
  std::string node;
  Channel channel = Channel::Position;
  std::vector<Key> keys;

  Vec3 ValueAt(float time) const;
};

// A named moment that the player announces, for a sound or an effect.
struct KeyCue {
  float time = 0;
  std::string name;
};

struct KeyClip {
  std::string name;
  bool loop = false;
  std::vector<KeyTrack> tracks;
  std::vector<KeyCue> cues;

  // The time of the last key or cue.
  float Length() const;
};

using KeyClips = std::vector<std::shared_ptr<const KeyClip>>;

// The clips of content/clips/<name>.json; docs/content.md has the format.
const KeyClips& LoadClips(const std::string& name);

}  // namespace engine
