#include "engine/sound/voice.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr double kFastestRate = 8;
static_assert(kBlockFrames * kFastestRate + 2 <= ClipStream::kWindowFrames);
// Slower than this a voice fades away, as a tape does, rather than hold one sample.
constexpr double kFadingRate = 0.1;
constexpr float kFullScale = 32768;

// Two stereo frames, or one frame and the next.
using Quad = float __attribute__((vector_size(16)));
using ShortQuad = std::int16_t __attribute__((vector_size(8)));

Quad FrameAndNext(const std::int16_t* frame) {
  ShortQuad pair;
  std::memcpy(&pair, frame, sizeof pair);
  return __builtin_convertvector(pair, Quad);
}

void AddTo(float* mix, Quad frames) {
  Quad sum;
  std::memcpy(&sum, mix, sizeof sum);
  sum += frames;
  std::memcpy(mix, &sum, sizeof sum);
}

// Adds `frames` of the clip to `mix`, from `cursor` frames in, in steps of `step`; both have 32 bits of fraction.
// `kOnTheSamples` means that they are whole frames, and the step is one. The gain of each frame is worked out afresh
// rather than summed, so that no frame waits on the one before.
template <bool kGliding, bool kOnTheSamples>
void MixFrames(float* mix, const std::int16_t* samples, int frames, std::int64_t cursor, std::int64_t step, Quad start,
               Quad slope) {
  constexpr int kFractionBits = 32;
  const auto fractionOf = [](std::int64_t at) {
    return static_cast<float>(static_cast<std::uint32_t>(at)) * (1 / static_cast<float>(1LL << kFractionBits));
  };
  Quad count{1, 1, 2, 2};
  const auto gain = [&] { return kGliding ? start + slope * count : start; };
  int done = 0;
  for (; done + 2 <= frames; done += 2, count += 2, cursor += 2 * step) {
    if constexpr (kOnTheSamples) {
      AddTo(mix + done * kChannels, FrameAndNext(samples + done * kChannels) * gain());
    } else {
      const Quad one = FrameAndNext(samples + (cursor >> kFractionBits) * kChannels);
      const Quad two = FrameAndNext(samples + ((cursor + step) >> kFractionBits) * kChannels);
      const Quad from = __builtin_shufflevector(one, two, 0, 1, 4, 5);
      const Quad to = __builtin_shufflevector(one, two, 2, 3, 6, 7);
      const float fractionOne = fractionOf(cursor);
      const float fractionTwo = fractionOf(cursor + step);
      const Quad fraction{fractionOne, fractionOne, fractionTwo, fractionTwo};
      AddTo(mix + done * kChannels, (from + (to - from) * fraction) * gain());
    }
  }
  if (done < frames) {
    const Quad pair = FrameAndNext(samples + (cursor >> kFractionBits) * kChannels);
    const float fraction = fractionOf(cursor);
    const Quad last = gain();
    mix += done * kChannels;
    mix[0] += (pair[0] + (pair[2] - pair[0]) * fraction) * last[0];
    mix[1] += (pair[1] + (pair[3] - pair[1]) * fraction) * last[1];
  }
}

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
  const Quad start{leftGain.value, rightGain.value, leftGain.value, rightGain.value};
  const Quad slope{leftGain.step, rightGain.step, leftGain.step, rightGain.step};
  const bool gliding = leftGain.step != 0 || rightGain.step != 0;
  if (step == static_cast<std::int64_t>(kOne) && cursor == 0) {
    (gliding ? MixFrames<true, true> : MixFrames<false, true>)(mix, samples, frames, cursor, step, start, slope);
  } else {
    (gliding ? MixFrames<true, false> : MixFrames<false, false>)(mix, samples, frames, cursor, step, start, slope);
  }
  leftGain.value += leftGain.step * static_cast<float>(frames);
  rightGain.value += rightGain.step * static_cast<float>(frames);
}

}  // namespace engine
