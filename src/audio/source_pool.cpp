#include "audio/source_pool.hpp"

#include "audio/sound_effect.hpp"
#include "engine/sound/audio_source.hpp"

namespace game {
namespace {

bool IsAtLimit(const SoundEffect& effect, const Refs<AudioSource>& playing) {
  return effect.maxConcurrentSounds > 0 && std::ssize(playing) >= effect.maxConcurrentSounds;
}

}  // namespace

AudioSource& SourcePool::Take(const SoundEffect& effect, Node& parent) {
  if (effect.concurrentLimit == SoundEffect::ConcurrentLimit::RestartOldest) {
    const Refs<AudioSource> playing = Playing(effect);
    if (IsAtLimit(effect, playing)) return *std::ranges::max(playing, {}, [](auto each) { return each->position(); });
  }
  const auto idle = std::ranges::find_if(_entries, [](const Entry& entry) { return !entry.source->IsPlaying(); });
  Entry& entry = idle != _entries.end() ? *idle : _entries.emplace_back();
  if (!entry.source) entry.source = parent.AddChild("Source").Add<AudioSource>();
  entry.effect = &effect;
  return *entry.source;
}

bool SourcePool::IsBelowConcurrentLimit(const SoundEffect& effect) const { return !IsAtLimit(effect, Playing(effect)); }

void SourcePool::StopAll(const SoundEffect& effect) const {
  for (const Ref<AudioSource> source : Playing(effect)) source->Stop();
}

void SourcePool::Forget() {
  for (const Entry& entry : std::exchange(_entries, {})) {
    if (entry.source->loop) entry.source->Stop();
    _forgotten.push_back(entry.source);
  }
}

void SourcePool::FreeEnded() {
  std::erase_if(_forgotten, [](Ref<AudioSource> source) {
    const bool ended = !source->IsPlaying();
    if (ended) source->node().Destroy();
    return ended;
  });
}

Refs<AudioSource> SourcePool::Playing(const SoundEffect& effect) const {
  Refs<AudioSource> playing;
  for (const Entry& entry : _entries) {
    if (entry.effect == &effect && entry.source->IsPlaying()) playing.push_back(entry.source);
  }
  return playing;
}

}  // namespace game
