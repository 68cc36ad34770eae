// The audio service: lives across scenes, pools the sources, follows the settings and starts each scene's music.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class AmbientSoundController;
class SoundEffect;
struct LocationData;

class AudioManager : public Component {
 public:
  struct Parts {
    Ref<AudioSource> music;
    Ref<AmbientSoundController> ambience;
  };
  static inline Ref<AudioManager> Instance;

  explicit AudioManager(Parts parts);

  // The location's theme and air loop: by convention "music/<id in lower case>" and "ambience/<the same>".
  void MusicStart(const LocationData& location);
  void ResumeLocationMusic();
  void SetAmbienceActive(bool active);

  void SetupVolume();
  void SetupMusicVolume(bool on);
  float FinalMusicVolume() const { return musicVolume * musicFadeVolume; }

  AudioSource& GetFreeAudioSource(const SoundEffect& effect);
  AudioSource& GetFreeAudioSource3D(const SoundEffect& effect);
  bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
  void StopAllSourcesOfEffect(const SoundEffect& effect);

  float soundVolume = 1;
  float musicVolume = 1;
  float defaultMusicVolume = 1;
  float musicFadeVolume = 1;

 private:
  Parts _parts;
};

// Builds the service at the top level. For the loading scene; a second one removes itself.
Ref<AudioManager> BuildAudioManager();

}  // namespace game
