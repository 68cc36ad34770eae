// One named sound of the game: its clips and the rules for playing them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/sound/audio_clip.hpp"

namespace engine {
class AudioSource;
}

namespace game {

struct SoundSettings3D {
  float dopplerLevel = 1;
  int spread = 0;
  float minDistance = 1;
  float maxDistance = 500;
};

// Playing one that has no clips, or while there is no audio service, does nothing.
// The catalogue's effects never move, so a component may keep a `SoundEffect*`.
class SoundEffect {
 public:
  enum class Mode { Random, RandomNonLast, SequentialAutoReset };
  BOOST_DESCRIBE_NESTED_ENUM(Mode, Random, RandomNonLast, SequentialAutoReset)
  enum class ConcurrentLimit { None, DontPlay, RestartOldest };
  BOOST_DESCRIBE_NESTED_ENUM(ConcurrentLimit, None, DontPlay, RestartOldest)

  // The source that plays it, if it was accepted.
  Ref<AudioSource> Play(float volumeMultiplier = 1);
  Ref<AudioSource> Play(int index, float volumeMultiplier);
  Ref<AudioSource> Play3D(Vec3 position, float volumeMultiplier = 1);
  void StopAll();

  bool muted = false;
  std::string mixerAttach = "Effects";
  float volume = 1;
  float minDelay = 0;
  ConcurrentLimit concurrentLimit = ConcurrentLimit::None;
  // 0 means no limit.
  int maxConcurrentSounds = 1;
  float sequentialResetTime = 1;
  Mode mode = Mode::Random;
  std::vector<AudioClip> clips;
  bool looping = false;
  bool pitchRange = false;
  float pitch = 1;
  Vec2 pitchSlider{1, 1};
  bool playDelayed = false;
  Vec2 playDelayedSlider{1, 1};
  int priority = 128;
  std::optional<SoundSettings3D> soundSettings3D;

  int lastIndex = -1;
  double nextResetTime = 0;
  double lastPlayTime = 0;

 private:
  int ChooseClip();
  bool IsTooSoon() const;
  bool IsAtLimit() const;
  void Start(AudioSource& source, float volumeMultiplier) const;
};

}  // namespace game
