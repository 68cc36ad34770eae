// Reusable audio sources, each remembering the effect that it played last.
#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class SoundEffect;

class SourcePool {
 public:
  // New sources are made under `parent`.
  explicit SourcePool(Ref<Node> parent) : sourcesGO(parent) {}

  // The first idle source of its kind, or a new one; at a `RestartOldest` limit, the effect's oldest.
  AudioSource& GetFreeAudioSource(const SoundEffect& effect) { return Take(effect, audioSources); }
  AudioSource& GetFreeAudioSource3D(const SoundEffect& effect) { return Take(effect, audioSources3D); }
  bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
  void StopAllSourcesOfEffect(const SoundEffect& effect) const;

  // Starts afresh: loops stop, since nobody could stop them later, and other sounds ring out.
  void Forget();
  // Destroys the forgotten sources that have ended.
  void FreeEnded();

 private:
  struct Assignment {
    Ref<AudioSource> source;
    const SoundEffect* effect = nullptr;
  };

  AudioSource& Take(const SoundEffect& effect, Refs<AudioSource>& pool);
  AudioSource& GetOldestSource(const SoundEffect& effect) const;
  Refs<AudioSource> Playing(const SoundEffect& effect) const;

  Ref<Node> sourcesGO;
  Refs<AudioSource> audioSources;
  Refs<AudioSource> audioSources3D;
  std::vector<Assignment> sourceEffectMap;
  Refs<AudioSource> _forgotten;
};

}  // namespace game
