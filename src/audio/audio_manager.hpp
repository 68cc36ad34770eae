// The audio service: lives across scenes, pools the sources, follows the settings and starts each scene's music.
#pragma once

#include <string>

#include "audio/source_pool.hpp"
#include "core/prelude.hpp"

namespace game {

class AmbientSoundController;
struct LocationData;
enum class Scene;

class AudioManager : public Component {
 public:
  struct Parts {
    Ref<AudioSource> music;
    Ref<AmbientSoundController> amb_snd_Cntrl;
    // Carries the pooled sources.
    Ref<Node> sources;
  };
  static inline Ref<AudioManager> Instance;

  explicit AudioManager(Parts parts) : _parts(parts), _pool(parts.sources) {}

  // The location's theme and air loop. Changes nothing for the location that already has them.
  void MusicStart(const LocationData& location);
  void ResumeLocationMusic();
  void SetAmbienceActive(bool active);

  void SetupVolume();
  void SetupMusicVolume(bool on);
  float FinalMusicVolume() const { return musicVolume; }

  SourcePool& Sources() { return _pool; }

  // 0 or 1, by the player's switches.
  float soundVolume = 1;
  float musicVolume = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void FollowSettings();
  void OnSceneLoaded(Scene scene);

  Parts _parts;
  SourcePool _pool;
  std::string last_loc;
};

// Builds the service at the top level, for the loading scene. When there already is one, returns that.
Ref<AudioManager> BuildAudioManager();

}  // namespace game
