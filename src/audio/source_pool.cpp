/*
 * Lends out audio sources and tracks which effect each one played last. Take reuses an idle source
 * before making one, so a pool grows only when all its sources are busy. Limits and stopping both
 * work from Playing, which matches effects by address.
 */
#include "audio/source_pool.hpp"

#include "audio/sound_effect.hpp"
#include "engine/sound/audio_source.hpp"

namespace game {

AudioSource& SourcePool::Take(const SoundEffect& effect, Refs<AudioSource>& pool) {
  if (effect.concurrentLimit == SoundEffect::ConcurrentLimit::RestartOldest && !IsBelowConcurrentLimit(effect)) {
    return GetOldestSource(effect);
  }
  const auto idle = std::ranges::find_if(pool, [](Ref<AudioSource> source) { return !source->IsPlaying(); });
  if (idle != pool.end()) {
    // The search always succeeds: every pooled source is entered below, and Forget empties the
    // pools and the map together.
    std::ranges::find(sourceEffectMap, *idle, &Assignment::source)->effect = &effect;
    return **idle;
  }
  pool.push_back(sourcesGO->AddChild("Source").Add<AudioSource>());
  sourceEffectMap.push_back({pool.back(), &effect});
  return *pool.back();
}

AudioSource& SourcePool::GetOldestSource(const SoundEffect& effect) const {
  // The source furthest into its clip counts as oldest. At least one must be playing, which a
  // reached positive limit ensures.
  return *std::ranges::max(Playing(effect), {}, [](Ref<AudioSource> source) { return source->position(); });
}

bool SourcePool::IsBelowConcurrentLimit(const SoundEffect& effect) const {
  return effect.maxConcurrentSounds <= 0 || std::ssize(Playing(effect)) < effect.maxConcurrentSounds;
}

void SourcePool::StopAllSourcesOfEffect(const SoundEffect& effect) const {
  for (const Ref<AudioSource> source : Playing(effect)) source->Stop();
}

void SourcePool::Forget() {
  audioSources.clear();
  audioSources3D.clear();
  for (const Assignment& entry : std::exchange(sourceEffectMap, {})) {
    if (entry.source->loop) entry.source->Stop();
    _forgotten.push_back(entry.source);
  }
}

void SourcePool::FreeEnded() {
  std::erase_if(_forgotten, [](Ref<AudioSource> source) {
    const bool ended = !source->IsPlaying();
    // The whole node goes, since each source was given its own.
    if (ended) source->node().Destroy();
    return ended;
  });
}

Refs<AudioSource> SourcePool::Playing(const SoundEffect& effect) const {
  Refs<AudioSource> playing;
  for (const Assignment& entry : sourceEffectMap) {
    if (entry.effect == &effect && entry.source->IsPlaying()) playing.push_back(entry.source);
  }
  return playing;
}

}  // namespace game
