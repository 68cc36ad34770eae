#include "engine/sound/voice.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double kFastestRate = 8;
static_assert(kBlockFrames * kFastestRate + 2 <= ClipStream::kWindowFrames);
// Slower than this a voice fades away, as a tape does, rather than hold one sample.
constexpr double kFadingRate = 0.1;
constexpr float kFullScale = 32768;

}  // namespace

void Voice::Begin(const VoiceSetup& setup) {
  _setup = setup;
  _stream = setup.clip->IsStreamed() ? std::make_unique<ClipStream>(setup.clip->ogg()) : nullptr;
  const bool backwardFromEnd = setup.pitch < 0 && setup.position == 0;
  _heardPosition = backwardFromEnd ? setup.clip->length() - 1 : setup.position;
  _position = static_cast<double>(_heardPosition);
  left = setup.left;
  right = setup.right;
  pitch = setup.pitch;
  endAt = kNever;
  _stopping = false;
  _started = false;
  _busy.store(true, std::memory_order_release);
}

void Voice::Render(float* mix, std::int64_t clock, int frames, float groupPitch) {
  const bool stopping = _stopping;
  const std::int64_t end = endAt;
  if (end <= clock || (stopping && !_started)) return _busy.store(false, std::memory_order_release);
  if (_setup.startAt >= clock + frames) return;

  const double rate = std::clamp<double>(pitch * groupPitch, _stream ? 0 : -kFastestRate, kFastestRate);
  const float presence = stopping ? 0 : static_cast<float>(std::min(1.0, std::abs(rate) / kFadingRate)) / kFullScale;
  const float toLeft = left * presence;
  const float toRight = right * presence;
  if (!std::exchange(_started, true)) {
    _lastLeft = toLeft;
    _lastRight = toRight;
    const bool late = _setup.startAt != VoiceSetup::kAtOnce && _setup.startAt < clock;
    if (late) _position += rate * static_cast<double>(clock - _setup.startAt);
  }
  const bool audible = mix && (toLeft != 0 || toRight != 0 || _lastLeft != 0 || _lastRight != 0);
  Glide leftGain{_lastLeft, (toLeft - _lastLeft) / static_cast<float>(frames)};
  Glide rightGain{_lastRight, (toRight - _lastRight) / static_cast<float>(frames)};
  _lastLeft = toLeft;
  _lastRight = toRight;

  const std::int64_t last = std::min<std::int64_t>(frames, end - clock);
  for (std::int64_t at = std::max<std::int64_t>(0, _setup.startAt - clock); at < last && WrapPosition();) {
    const int run = FramesUntilEdge(rate, static_cast<int>(last - at));
    if (audible) Mix(mix + at * kChannels, run, rate, leftGain, rightGain);
    _position += rate * run;
    at += run;
  }
  const bool more = WrapPosition();
  _heardPosition = static_cast<std::int64_t>(_position);
  if (!more || stopping || end <= clock + frames) _busy.store(false, std::memory_order_release);
}

bool Voice::WrapPosition() {
  const auto length = static_cast<double>(_setup.clip->length());
  if (_position >= 0 && _position < length) return true;
  if (!_setup.loop) return false;
  _position -= std::floor(_position / length) * length;
  if (_position >= length) _position = 0;
  return true;
}

int Voice::FramesUntilEdge(double rate, int limit) const {
  if (rate == 0) return limit;
  const auto length = static_cast<double>(_setup.clip->length());
  const double frames = rate > 0 ? std::ceil((length - _position) / rate) : std::floor(_position / -rate) + 1;
  return static_cast<int>(std::clamp<double>(frames, 1, limit));
}

void Voice::Mix(float* mix, int frames, double rate, Glide& leftGain, Glide& rightGain) {
  // Fixed point keeps the inner loop cheap, and rounding the step towards zero keeps it inside the clip.
  constexpr int kFractionBits = 32;
  constexpr double kOne = 1LL << kFractionBits;
  const auto first = static_cast<std::int64_t>(_position);
  const auto step = static_cast<std::int64_t>(rate * kOne);
  auto cursor = static_cast<std::int64_t>((_position - static_cast<double>(first)) * kOne);
  const std::int64_t lowest = -(first << kFractionBits);
  const std::int64_t highest = ((_setup.clip->length() - first) << kFractionBits) - 1;
  if (const std::int64_t reach = cursor + step * (frames - 1); reach < lowest || reach > highest) --frames;

  const auto span = static_cast<int>((cursor + step * (frames - 1)) >> kFractionBits) + 2;
  const std::int16_t* samples = _stream ? _stream->Frames(first, span) : &_setup.clip->samples()[first * kChannels];
  Glide leftNow = leftGain;
  Glide rightNow = rightGain;
  for (int i = 0; i < frames; ++i, cursor += step, mix += kChannels) {
    const std::int16_t* frame = samples + (cursor >> kFractionBits) * kChannels;
    const float fraction = static_cast<float>(static_cast<std::uint32_t>(cursor)) * static_cast<float>(1 / kOne);
    const auto between = [fraction](float from, float to) { return from + (to - from) * fraction; };
    mix[0] += between(frame[0], frame[kChannels]) * (leftNow.value += leftNow.step);
    mix[1] += between(frame[1], frame[kChannels + 1]) * (rightNow.value += rightNow.step);
  }
  leftGain = leftNow;
  rightGain = rightNow;
}

}  // namespace engine
