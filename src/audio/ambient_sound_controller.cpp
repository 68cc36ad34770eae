/*
 * Starts the air loop on a new clip and again on enabling, while the sound switch changes only its
 * volume and never stops it.
 */
#include "audio/ambient_sound_controller.hpp"

#include "engine/sound/audio_source.hpp"

namespace game {
namespace {

constexpr float kAirVolume = 0.055f;

}  // namespace

void AmbientSoundController::PlayAirLoop(const AudioClip& clip) {
  _parts.MainAmb->clip = clip;
  _parts.MainAmb->Play();
}

void AmbientSoundController::SetAudible(bool audible) { _parts.MainAmb->SetVolume(audible ? kAirVolume : 0); }

void AmbientSoundController::OnEnable() { _parts.MainAmb->Play(); }

}  // namespace game
