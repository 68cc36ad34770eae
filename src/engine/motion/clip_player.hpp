// Plays key-framed clips by name, one at a time, in game time. Disabling it holds the pose.
#pragma once

#include <deque>

#include "engine/motion/key_clip.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  explicit ClipPlayer(KeyClips clips) : _clips(std::move(clips)) {}

  // Starts whenever the player is enabled.
  std::string autoPlay;
  float speed = 1;
  Event<const std::string&> cued;

  void SetClips(KeyClips clips) { _clips = std::move(clips); }
  // Replaces a clip of the same name.
  void AddClip(KeyClip clip);
  bool HasClip(std::string_view name) const;
  float Length(std::string_view name) const;

  // From the start, easing out of the present pose for `blendSeconds`. What only earlier clips moved goes back to
  // rest during a blend, and otherwise stays. Throws for an unknown name.
  void Play(std::string_view name, float blendSeconds = 0);
  // Once the clips before it have ended.
  void Queue(std::string_view name);
  void Stop();
  bool IsPlaying() const { return _playing; }
  bool IsPlaying(std::string_view name) const { return _playing && _current->name == name; }

  // For a driver that keeps its own time, on a player that is not attached or not enabled.
  void Advance(float seconds);
  // The node that the tracks start from; the player's own by default.
  Ref<Node> root;

 private:
  struct Binding {
    std::string name;
    Channel channel;
    Ref<Node> node;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 rest;
    Vec3 value;
    Vec3 blendFrom;
    const KeyTrack* track = nullptr;
  };

  void OnEnable() override;
  void OnUpdate() override;
  std::shared_ptr<const KeyClip> Find(std::string_view name) const;
  void Start(std::shared_ptr<const KeyClip> clip, float blendSeconds);
  void Bind(const KeyTrack& track);
  void Pose();
  static void Apply(const Binding& binding);

  KeyClips _clips;
  std::shared_ptr<const KeyClip> _current;
  std::deque<std::shared_ptr<const KeyClip>> _queue;
  std::vector<Binding> _bindings;
  float _time = 0;
  float _blendSeconds = 0;
  float _blended = 0;
  bool _playing = false;
};

}  // namespace engine
