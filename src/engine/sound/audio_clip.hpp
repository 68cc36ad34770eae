// A baked sound, named by its path under the assets' audio folder: `AudioClip("music/park")`.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class Json;

// Of every clip, and of the mix.
inline constexpr int kSampleRate = 44100;

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name) : _name(std::move(name)) {}
  void ReadFrom(const Json& json);

  const std::string& name() const { return _name; }
  explicit operator bool() const { return !_name.empty(); }
  // In frames. Loads the clip; throws when its file is missing or damaged.
  std::int64_t Length() const;

  bool operator==(const AudioClip&) const = default;

 private:
  std::string _name;
};

}  // namespace engine
