/*
 * Ties a scene component to a voice of the mixer. `Start` ends the earlier voice, works out the
 * gains and keeps only the id that the mixer hands back; later calls look the voice up by that id,
 * and null means it is over. The setters store their value and then go through `Apply`, which
 * copies gains and pitch to the voice, so a volume, pitch or mute set in silence counts at the
 * next start.
 */
#include "engine/sound/audio_source.hpp"

#include <cmath>
#include <utility>

#include "engine/scene/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/services/services.hpp"

namespace engine {
namespace {

constexpr float kSpeedOfSound = 340;
// A listener that jumps must not make a sound shriek.
constexpr float kLargestDopplerShift = 0.25f;
constexpr float kFullSpread = 180;

std::int64_t ToFrames(double seconds) { return std::llround(seconds * kSampleRate); }

}  // namespace

double AudioTime() { return services().mixer.Time(); }

void AudioSource::PlayScheduled(double time) { Start(std::max<std::int64_t>(0, ToFrames(time))); }

void AudioSource::SetScheduledEnd(double time) {
  // Holds for the present voice alone: `Voice::Begin` clears the end, so this must follow the play
  // call.
  if (Voice* playing = voice()) playing->endAt = ToFrames(time);
}

void AudioSource::Stop() {
  if (Voice* playing = voice()) playing->Stop();
}

std::int64_t AudioSource::position() const {
  const Voice* playing = voice();
  return playing ? playing->position() : startPosition;
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  Apply();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  Apply();
}

void AudioSource::SetMuted(bool muted) {
  _muted = muted;
  Apply();
}

void AudioSource::OnLateUpdate() {
  if (!placement || !IsPlaying()) return;
  const float distance = glm::length(OffsetFromListener());
  // Positive while the gap closes. Closing at 34 units a second with a `dopplerLevel` of 1 gives 1
  // + 34 / 340, a pitch of 1.1.
  const float approach = (std::exchange(_lastDistance, distance) - distance) / clocks::kFrameSeconds;
  _doppler =
      1 + std::clamp(placement->dopplerLevel * approach / kSpeedOfSound, -kLargestDopplerShift, kLargestDopplerShift);
  Apply();
}

Voice* AudioSource::voice() const { return services().mixer.Playing(_voice); }

void AudioSource::Start(std::int64_t startAt) {
  Stop();
  if (!clip || !enabled() || !node().IsActive()) return;
  Mixer& mixer = services().mixer;
  _doppler = 1;
  // Otherwise the first update would measure a jump from the last sound's distance and bend the
  // pitch.
  if (placement) _lastDistance = glm::length(OffsetFromListener());
  const Vec2 gains = Gains();
  _voice = mixer.Start({.clip = &mixer.Load(clip),
                        .group = mixer.FindGroup(group),
                        .priority = priority,
                        .position = startPosition,
                        .startAt = startAt,
                        .loop = loop,
                        .left = gains.x,
                        .right = gains.y,
                        .pitch = _pitch});
}

Vec3 AudioSource::OffsetFromListener() const {
  const Ref<AudioListener> listener = AudioListener::Instance;
  return listener ? listener->node().ToLocal(node().position()) : node().position();
}

Vec2 AudioSource::Gains() const {
  const float level = _muted ? 0 : _volume;
  if (!placement) return Vec2(level);
  const Vec3 offset = OffsetFromListener();
  const float distance = glm::length(offset);
  if (distance >= placement->maxDistance) return Vec2(0);
  const float beyond = distance - placement->minDistance;
  // Divides only when the distance lies strictly between the two limits, so never by zero. With
  // limits 1 and 11, a distance of 6 gives 1 - 5 / 10.
  const float rollOff = beyond <= 0 ? 1 : 1 - beyond / (placement->maxDistance - placement->minDistance);
  const float side = distance > 0 ? offset.x / distance * (1 - Clamp01(placement->spread / kFullSpread)) : 0;
  // The nearer side keeps its level and the far one drops: a `side` of 0.5 gives 0.71 left and 1
  // right.
  return level * rollOff * Vec2(std::sqrt(Clamp01(1 - side)), std::sqrt(Clamp01(1 + side)));
}

void AudioSource::Apply() {
  Voice* playing = voice();
  if (!playing) return;
  const Vec2 gains = Gains();
  playing->left = gains.x;
  playing->right = gains.y;
  playing->pitch = _pitch * _doppler;
}

}  // namespace engine
