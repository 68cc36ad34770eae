#include "audio/ambient_sound_controller.hpp"

#include "engine/sound/audio_source.hpp"

namespace game {
namespace {

constexpr float kAirVolume = 0.055f;

}  // namespace

void AmbientSoundController::PlayAirLoop(const AudioClip& clip) {
  _parts.airLoop->clip = clip;
  _parts.airLoop->Play();
}

void AmbientSoundController::SetAudible(bool audible) { _parts.airLoop->SetVolume(audible ? kAirVolume : 0); }

void AmbientSoundController::OnEnable() { _parts.airLoop->Play(); }

}  // namespace game
