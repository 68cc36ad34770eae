// One playing of a clip: set up by the main thread, then rendered by the audio thread. They share only atomics.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/sound/clip_data.hpp"

namespace engine {

// The most frames that are mixed at a time. Gains glide, and stopped voices fade, over one block.
inline constexpr int kBlockFrames = 256;

struct VoiceSetup {
  static constexpr std::int64_t kAtOnce = -1;

  const ClipData* clip = nullptr;
  int group = 0;
  // 0 matters most.
  int priority = 128;
  std::int64_t position = 0;
  // A frame of the audio clock. If it has passed, the voice joins where it would be by now.
  std::int64_t startAt = kAtOnce;
  bool loop = false;
  float left = 1;
  float right = 1;
  float pitch = 1;
};

class Voice {
 public:
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  // The main thread's side.
  void Begin(const VoiceSetup& setup);
  void Stop() { _stopping = true; }
  // A free voice is the main thread's alone.
  bool IsFree() const { return !_busy.load(std::memory_order_acquire); }
  bool IsPlaying() const { return !IsFree() && !_stopping; }
  void ReleaseStream() { _stream.reset(); }
  std::int64_t position() const { return _heardPosition; }
  const VoiceSetup& setup() const { return _setup; }

  std::atomic<float> left = 1;
  std::atomic<float> right = 1;
  std::atomic<float> pitch = 1;
  std::atomic<std::int64_t> endAt = kNever;

  // The audio thread's side: adds the block that starts at `clock` to `mix`, or only moves on when that is null.
  void Render(float* mix, std::int64_t clock, int frames, float groupPitch);

 private:
  struct Glide {
    float value;
    float step;
  };

  // False once a clip that does not loop has run out.
  bool WrapPosition();
  int FramesUntilEdge(double rate, int limit) const;
  void Mix(float* mix, int frames, double rate, Glide& leftGain, Glide& rightGain);

  VoiceSetup _setup;
  std::unique_ptr<ClipStream> _stream;
  std::atomic<bool> _busy = false;
  std::atomic<bool> _stopping = false;
  std::atomic<std::int64_t> _heardPosition = 0;
  double _position = 0;
  float _lastLeft = 0;
  float _lastRight = 0;
  bool _started = false;
};

}  // namespace engine
