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
  // The first idle source, or a new one under `parent`; at a `RestartOldest` limit, the oldest.
  AudioSource& Take(const SoundEffect& effect, Node& parent);
  bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
  void StopAll(const SoundEffect& effect) const;

  // Starts afresh: loops stop, since nobody could stop them later, and other sounds ring out.
  void Forget();
  // Destroys the forgotten sources that have ended.
  void FreeEnded();

 private:
  struct Entry {
    Ref<AudioSource> source;
    const SoundEffect* effect = nullptr;
  };

  Refs<AudioSource> Playing(const SoundEffect& effect) const;

  std::vector<Entry> _entries;
  Refs<AudioSource> _forgotten;
};

}  // namespace game
