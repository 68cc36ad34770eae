/*
 * Starts one of an effect's clips on a source obtained from AudioManager, provided the effect may
 * play now. Play and Play3D test whether it may, record the time and the clip in lastPlayTime and
 * lastIndex, set looping and placement, and leave the rest to Start, which takes the clip from
 * lastIndex. A refused call gives null, so callers must be ready for it.
 */
#include "audio/sound_effect.hpp"

#include "audio/audio_manager.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/random.hpp"
#include "engine/sound/audio_source.hpp"

namespace game {
namespace {

constexpr float kPitchLimit = 3;
constexpr SoundSettings3D kDefaultSettings3D{.spread = 180};

}  // namespace

Ref<AudioSource> SoundEffect::Play(float volumeMultiplier) {
  return clips.empty() ? nullptr : Play(ChooseClip(), volumeMultiplier);
}

Ref<AudioSource> SoundEffect::Play(int index, float volumeMultiplier) {
  if (clips.empty() || !AudioManager::Instance || IsTooSoon()) return nullptr;
  // Set before the limit is tested, so a call turned away there still holds off the next one for
  // minDelay.
  lastPlayTime = clocks::UnscaledTime();
  if (IsAtLimit()) return nullptr;
  // Out-of-range indices are pulled in: with three clips, 7 plays clip 2 and -1 plays clip 0.
  lastIndex = std::clamp(index, 0, static_cast<int>(clips.size()) - 1);
  AudioSource& source = AudioManager::Instance->Sources().GetFreeAudioSource(*this);
  source.loop = looping;
  source.placement.reset();
  Start(source, volumeMultiplier);
  return source;
}

Ref<AudioSource> SoundEffect::Play3D(Vec3 position, float volumeMultiplier) {
  if (clips.empty() || !AudioManager::Instance || IsTooSoon() || IsAtLimit()) return nullptr;
  lastPlayTime = clocks::UnscaledTime();
  lastIndex = ChooseClip();
  AudioSource& source = AudioManager::Instance->Sources().GetFreeAudioSource3D(*this);
  source.node().SetPosition(position);
  const SoundSettings3D settings = soundSettings3D.value_or(kDefaultSettings3D);
  // A positioned sound does not loop, whatever `looping` says.
  source.loop = false;
  source.placement = {.minDistance = settings.minDistance,
                      .maxDistance = settings.maxDistance,
                      .dopplerLevel = settings.dopplerLevel,
                      .spread = static_cast<float>(settings.spread)};
  Start(source, volumeMultiplier);
  return source;
}

void SoundEffect::StopAll() {
  if (AudioManager::Instance) AudioManager::Instance->Sources().StopAllSourcesOfEffect(*this);
}

int SoundEffect::ChooseClip() {
  const int count = static_cast<int>(clips.size());
  if (mode == Mode::SequentialAutoReset) {
    const double now = clocks::UnscaledTime();
    // Each choice pushes the reset further off. With a reset time of 2, a first choice at 10 gives
    // clip 0; one at 11 gives clip 1 and moves the reset to 13, so one at 14 starts over. Without
    // a reset the last clip repeats.
    const bool reset = now >= std::exchange(nextResetTime, now + sequentialResetTime);
    return reset ? 0 : std::min(lastIndex + 1, count - 1);
  }
  // The redraw below needs a second clip, or it would never end.
  int index = rng::Index(clips);
  while (mode == Mode::RandomNonLast && count > 1 && index == lastIndex) index = rng::Index(clips);
  return index;
}

bool SoundEffect::IsTooSoon() const { return clocks::UnscaledTime() < lastPlayTime + minDelay; }

// Dereferences Instance, so callers test that first.
bool SoundEffect::IsAtLimit() const {
  return concurrentLimit == ConcurrentLimit::DontPlay &&
         !AudioManager::Instance->Sources().IsBelowConcurrentLimit(*this);
}

void SoundEffect::Start(AudioSource& source, float volumeMultiplier) const {
  // First, so that a sound which is being restarted fades out as it was.
  source.Stop();
  source.priority = priority;
  source.clip = clips[lastIndex];
  source.group = mixerAttach;
  // A muted effect still starts and occupies its source, at zero volume.
  source.SetVolume(muted ? 0 : volume * AudioManager::Instance->soundVolume * volumeMultiplier);
  // Only the fixed pitch is clamped; a random one is used as drawn from the slider.
  source.SetPitch(pitchRange ? rng::Range(pitchSlider.x, pitchSlider.y) : std::clamp(pitch, -kPitchLimit, kPitchLimit));
  if (playDelayed) {
    source.PlayDelayed(rng::Range(playDelayedSlider.x, playDelayedSlider.y));
  } else {
    source.Play();
  }
}

}  // namespace game
