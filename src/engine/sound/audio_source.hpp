// Plays one clip at a time through the mixer, and the listener that hears those placed in space.
#pragma once

#include <optional>
#include <string>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/sound/mixer.hpp"

namespace engine {

// Seconds of sound mixed so far.
double AudioTime();

// The volume falls in a straight line between the two distances.
struct Placement {
  float minDistance = 1;
  float maxDistance = 500;
  float dopplerLevel = 1;
  // Degrees: at 0 the sound comes from its side alone, at 180 from both speakers alike.
  float spread = 0;
};

class AudioListener : public Component {
 public:
  static inline Ref<AudioListener> Instance;

 private:
  void OnEnable() override { Instance = this; }
};

// Stops when it is disabled.
class AudioSource : public Component {
 public:
  // These take effect at the next play.
  AudioClip clip;
  std::string group;
  bool loop = false;
  int priority = 128;
  // The frame of the clip to start from.
  std::int64_t startPosition = 0;
  // Without one the sound is not in space.
  std::optional<Placement> placement;

  // Each first stops what is playing. Times are the audio clock's, and are met to the sample.
  void Play() { Start(VoiceSetup::kAtOnce); }
  void PlayDelayed(float seconds) { PlayScheduled(AudioTime() + seconds); }
  void PlayScheduled(double time);
  void SetScheduledEnd(double time);
  void Stop();

  // Also while it waits for its start.
  bool IsPlaying() const { return voice() != nullptr; }
  // The frame of the clip that is playing.
  std::int64_t position() const;

  float volume() const { return _volume; }
  float pitch() const { return _pitch; }
  bool muted() const { return _muted; }
  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetMuted(bool muted);

 private:
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

  Voice* voice() const;
  void Start(std::int64_t startAt);
  Vec3 OffsetFromListener() const;
  Vec2 Gains() const;
  void Apply();

  VoiceId _voice;
  float _volume = 1;
  float _pitch = 1;
  float _doppler = 1;
  float _lastDistance = 0;
  bool _muted = false;
};

}  // namespace engine
