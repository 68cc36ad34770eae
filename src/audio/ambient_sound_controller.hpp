// The sound of the location: a loop of its air, and now and then a short phrase. Silent while its node is inactive.
#pragma once

#include "audio/sound_effect.hpp"
#include "core/prelude.hpp"

namespace game {

class AmbientSoundController : public Component {
 public:
  struct Parts {
    Ref<AudioSource> MainAmb;
    // Its own minimum delay sets the pace.
    SoundEffect ambientPhrases;
  };

  explicit AmbientSoundController(Parts parts) : _parts(std::move(parts)) {}

  void PlayAirLoop(const AudioClip& clip);
  void PlayAmbientPhrase() { _parts.ambientPhrases.Play(); }
  void SetAudible(bool audible);

 private:
  void OnEnable() override;
  void OnUpdate() override { PlayAmbientPhrase(); }

  Parts _parts;
};

}  // namespace game
