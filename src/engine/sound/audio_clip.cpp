/*
 * Reads a clip's name from JSON and gets its length by having the current runtime's mixer load it.
 */
#include "engine/sound/audio_clip.hpp"

#include "engine/data/json.hpp"
#include "engine/services/services.hpp"
#include "engine/sound/mixer.hpp"

namespace engine {

void AudioClip::ReadFrom(const Json& json) { _name = json.AsString(); }

std::int64_t AudioClip::Length() const { return services().mixer.Load(*this).length(); }

}  // namespace engine
