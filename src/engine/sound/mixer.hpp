// Mixes voices through a tree of groups, and keeps the audio clock. The host owns it and pulls its output.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/sound/audio_clip.hpp"
#include "engine/sound/filters.hpp"
#include "engine/sound/voice.hpp"

namespace engine {

class IAssets;

struct MixerGroup {
  std::string name;
  // Added earlier; empty for the output.
  std::string parent;
  float decibels = 0;
  // The names under which its volume (dB), pitch (a factor) and low-pass cut-off (Hz) are exposed, if they are.
  std::string volumeParameter;
  std::string pitchParameter;
  std::string cutoffParameter;
};

// Names a voice for one playing only.
struct VoiceId {
  int slot = 0;
  std::uint64_t ticket = 0;
};

// `Render` and `Skip` may run on the audio thread: they take no lock and allocate nothing. The rest is the main
// thread's.
class Mixer {
 public:
  // Beyond this a new voice takes the place of the one that matters least, or is refused.
  static constexpr int kAudibleVoices = 48;

  explicit Mixer(const IAssets& assets) : _assets(assets) {}

  void AddGroup(const MixerGroup& group);
  // Throws for an unknown name; the empty one is the output.
  int FindGroup(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return _parameters.contains(name); }
  // Both throw for an unknown name.
  float Parameter(std::string_view name) const { return FindParameter(name); }
  void SetParameter(std::string_view name, float value) { FindParameter(name) = value; }

  // Loaded at the first call and kept. Throws when the file is missing or damaged.
  const ClipData& Load(const AudioClip& clip);
  // Lets go of the long clips that nothing is playing; they are loaded again when next asked for.
  void ForgetIdleStreams();
  // A clip made at run time.
  AudioClip AddClip(const std::string& name, ClipData data);
  std::size_t DecodedBytes() const;

  VoiceId Start(const VoiceSetup& setup);
  // Null once it has ended or been stopped.
  Voice* Playing(VoiceId id);

  // The audio clock: the frames mixed so far, and the same in seconds.
  std::int64_t Clock() const { return _clock; }
  double Time() const { return static_cast<double>(_clock) / kSampleRate; }

  void Render(std::span<float> stereo);
  // As `Render` when nobody listens: voices and the clock move on, and nothing is decoded.
  void Skip(int frames);

 private:
  static constexpr int kMaxGroups = 12;
  // The spare ones hold voices that are fading out.
  static constexpr int kVoiceSlots = 2 * kAudibleVoices;

  struct Bus {
    std::string name;
    int parent = 0;
    std::atomic<float> decibels = 0;
    std::atomic<float> pitch = 1;
    std::atomic<float> cutoff = LowPass::kOpenHertz;
    float lastGain = 1;
    float totalPitch = 1;
    bool open = true;
    // Whether anything was mixed into it in this block.
    bool heard = false;
    LowPass lowPass;
    std::array<float, std::size_t{kBlockFrames} * kChannels> mix{};
  };

  std::atomic<float>& FindParameter(std::string_view name) const;
  bool MakeRoom(int priority);
  void MixBlock(float* output, int frames);
  void FoldIntoParent(Bus& bus, int frames);

  const IAssets& _assets;
  std::map<std::string, ClipData, std::less<>> _clips;
  std::map<std::string, std::atomic<float>*, std::less<>> _parameters;
  std::array<Bus, kMaxGroups> _buses;
  std::atomic<int> _busCount = 1;
  std::array<Voice, kVoiceSlots> _voices;
  std::array<std::uint64_t, kVoiceSlots> _tickets{};
  std::uint64_t _lastTicket = 0;
  std::atomic<std::int64_t> _clock = 0;
  Limiter _limiter;
};

}  // namespace engine
