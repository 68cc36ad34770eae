/*
 * Plays one clip from a position that moves by a rate, adding the result to a group's mix. `Begin`
 * fills in a free voice and marks it busy; `Render` then advances it block by block and marks it
 * free when it ends. Each block is cut into runs that stay within the clip, `Mix` turns a run into
 * fixed-point steps, and `MixFrames` blends neighbouring samples and applies the gains. The gains
 * glide from one block to the next to avoid clicks.
 */
#include "engine/sound/voice.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr double kFastestRate = 8;
// The most a run can ask of a stream: eight frames for each one made, one for a start between
// frames and one to blend with.
static_assert(kBlockFrames * kFastestRate + 2 <= ClipStream::kWindowFrames);
// Slower than this a voice fades away, as a tape does, rather than hold one sample.
constexpr double kFadingRate = 0.1;
constexpr float kFullScale = 32768;

// Two stereo frames, or one frame and the next.
using Quad = float __attribute__((vector_size(16)));
using ShortQuad = std::int16_t __attribute__((vector_size(8)));

// Reads two frames, which is why decoded clips hold one more after the last.
Quad FrameAndNext(const std::int16_t* frame) {
  ShortQuad pair;
  std::memcpy(&pair, frame, sizeof pair);
  return __builtin_convertvector(pair, Quad);
}

Quad FrameAndNext(const float* frame) {
  Quad pair;
  std::memcpy(&pair, frame, sizeof pair);
  return pair;
}

void AddTo(float* mix, Quad frames) {
  Quad sum;
  std::memcpy(&sum, mix, sizeof sum);
  sum += frames;
  std::memcpy(mix, &sum, sizeof sum);
}

// Blends each frame of `one` and of `two` with the frame after it, by `fraction`.
Quad Between(Quad one, Quad two, Quad fraction) {
  // `from` gathers the first frame of each pair and `to` the second, so one blend serves two
  // output frames.
  const Quad from = __builtin_shufflevector(one, two, 0, 1, 4, 5);
  const Quad to = __builtin_shufflevector(one, two, 2, 3, 6, 7);
  return from + (to - from) * fraction;
}

// Adds `frames` of the clip to `mix`, from `cursor` frames in, in steps of `step`; both have 32 bits of fraction.
// `kOnTheSamples` means that they are whole frames, and the step is one. The gain of each frame is worked out afresh
// rather than summed, so that no frame waits on the one before.
template <bool kGliding, bool kOnTheSamples, typename Sample>
void MixFrames(float* mix, const Sample* samples, int frames, std::int64_t cursor, std::int64_t step, Quad start,
               Quad slope) {
  using Fractions = std::uint32_t __attribute__((vector_size(16)));
  constexpr int kFractionBits = 32;
  using Whole = std::int32_t __attribute__((vector_size(16)));
  // A float holds 24 bits, and the fractions then convert as signed numbers, which is quicker.
  constexpr int kDroppedBits = 8;
  constexpr float kUnit = 1 / static_cast<float>(1LL << (kFractionBits - kDroppedBits));
  // The shift rounds down, also below zero: a cursor of -0.25 means frame -1 with a fraction of
  // 0.75, so playing backwards blends the right pair.
  const auto frameAt = [samples](std::int64_t at) { return samples + (at >> kFractionBits) * kChannels; };
  const auto gain = [start, slope](Quad count) { return kGliding ? start + slope * count : start; };
  // The fractions of four frames in a row, which wrap around as the cursors do.
  const auto stepFraction = static_cast<std::uint32_t>(step);
  // Only the low 32 bits matter here. A step of 0.75 from 0 gives fractions 0, 0.75, 0.5 and 0.25.
  Fractions fractions = static_cast<std::uint32_t>(cursor) + Fractions{0, 1, 2, 3} * stepFraction;
  Quad count{1, 1, 2, 2};
  int done = 0;
  for (; done + 4 <= frames; done += 4, cursor += 4 * step, fractions += 4 * stepFraction, count += 4) {
    Quad first;
    Quad second;
    if constexpr (kOnTheSamples) {
      first = FrameAndNext(samples + done * kChannels);
      second = FrameAndNext(samples + (done + 2) * kChannels);
    } else {
      const Quad fraction =
          __builtin_convertvector(__builtin_convertvector(fractions >> kDroppedBits, Whole), Quad) * kUnit;
      first = Between(FrameAndNext(frameAt(cursor)), FrameAndNext(frameAt(cursor + step)),
                      __builtin_shufflevector(fraction, fraction, 0, 0, 1, 1));
      second = Between(FrameAndNext(frameAt(cursor + 2 * step)), FrameAndNext(frameAt(cursor + 3 * step)),
                       __builtin_shufflevector(fraction, fraction, 2, 2, 3, 3));
    }
    AddTo(mix + done * kChannels, first * gain(count));
    AddTo(mix + (done + 2) * kChannels, second * gain(count + 2));
  }
  // Up to three frames remain, worked out one at a time by the same sums.
  for (; done < frames; ++done, cursor += step, count += 1) {
    const Quad pair = FrameAndNext(frameAt(cursor));
    const float fraction = static_cast<float>(static_cast<std::uint32_t>(cursor) >> kDroppedBits) * kUnit;
    const Quad last = gain(count);
    mix[done * kChannels] += (pair[0] + (pair[2] - pair[0]) * fraction) * last[0];
    mix[done * kChannels + 1] += (pair[1] + (pair[3] - pair[1]) * fraction) * last[1];
  }
}

}  // namespace

void Voice::Begin(const VoiceSetup& setup) {
  _setup = setup;
  // Allocated here because `Render` must not allocate.
  _stream = setup.clip->IsStreamed() ? std::make_unique<ClipStream>(setup.clip->ogg()) : nullptr;
  // Played backwards from 0, a clip would end at once; one of 100 frames starts at frame 99
  // instead.
  const bool backwardFromEnd = setup.pitch < 0 && setup.position == 0;
  _heardPosition = backwardFromEnd ? setup.clip->length() - 1 : setup.position;
  _position = static_cast<double>(_heardPosition);
  left = setup.left;
  right = setup.right;
  pitch = setup.pitch;
  endAt = kNever;
  _stopping = false;
  _started = false;
  // Last, and with release order, so that a thread which acquires this flag also sees the fields
  // set above.
  _busy.store(true, std::memory_order_release);
}

void Voice::Render(float* mix, std::int64_t clock, int frames, float groupPitch) {
  const bool stopping = _stopping;
  const std::int64_t end = endAt;
  // Nothing has been heard yet, or the end has passed, so the voice can go without a fade.
  if (end <= clock || (stopping && !_started)) return _busy.store(false, std::memory_order_release);
  if (_setup.startAt >= clock + frames) return;

  // A stream cannot run backwards, so a negative rate holds it still, and the voice fades.
  const double rate = std::clamp<double>(pitch * groupPitch, _stream ? 0 : -kFastestRate, kFastestRate);
  // At a rate of 0.05 half the gain is left. A stopping voice aims for 0, reaches it over this
  // block and is freed below.
  const float presence = stopping ? 0 : static_cast<float>(std::min(1.0, std::abs(rate) / kFadingRate)) / kFullScale;
  const float toLeft = left * presence;
  const float toRight = right * presence;
  if (!std::exchange(_started, true)) {
    // The first block starts at its full gain, which keeps the attack of the sound.
    _lastLeft = toLeft;
    _lastRight = toRight;
    const bool late = _setup.startAt != VoiceSetup::kAtOnce && _setup.startAt < clock;
    // A voice that starts 480 frames late at a rate of 2 begins 960 frames further on, in step
    // with the clock.
    if (late) _position += rate * static_cast<double>(clock - _setup.startAt);
  }
  // A silent voice still moves on, but nothing is decoded or mixed for it.
  const bool audible = mix && (toLeft != 0 || toRight != 0 || _lastLeft != 0 || _lastRight != 0);
  Glide leftGain{_lastLeft, (toLeft - _lastLeft) / static_cast<float>(frames)};
  Glide rightGain{_lastRight, (toRight - _lastRight) / static_cast<float>(frames)};
  _lastLeft = toLeft;
  _lastRight = toRight;

  const std::int64_t last = std::min<std::int64_t>(frames, end - clock);
  // Starts and ends may fall inside a block. With the clock at 1000 and a start at 1100, the first
  // 100 frames are left alone.
  for (std::int64_t at = std::max<std::int64_t>(0, _setup.startAt - clock); at < last && WrapPosition();) {
    const int run = FramesUntilEdge(rate, static_cast<int>(last - at));
    if (audible) Mix(mix + at * kChannels, run, rate, leftGain, rightGain);
    _position += rate * run;
    at += run;
  }
  // Brings the position back into the clip before it is published, and tells whether the clip goes
  // on.
  const bool more = WrapPosition();
  _heardPosition = static_cast<std::int64_t>(_position);
  if (!more || stopping || end <= clock + frames) _busy.store(false, std::memory_order_release);
}

bool Voice::WrapPosition() {
  const auto length = static_cast<double>(_setup.clip->length());
  if (_position >= 0 && _position < length) return true;
  if (!_setup.loop) return false;
  // In a loop of 100 frames, 103.5 becomes 3.5 and -0.5 becomes 99.5.
  _position -= std::floor(_position / length) * length;
  // A position a hair below 0 can round up to the length itself, which lies outside the clip.
  if (_position >= length) _position = 0;
  return true;
}

int Voice::FramesUntilEdge(double rate, int limit) const {
  if (rate == 0) return limit;
  const auto length = static_cast<double>(_setup.clip->length());
  // Counts the frames that start within the clip. Of 100 frames, from 98.5 at a rate of 0.5, there
  // are three: 98.5, 99 and 99.5. Backwards from 2 at -1 there are also three, as frame 0 counts.
  const double frames = rate > 0 ? std::ceil((length - _position) / rate) : std::floor(_position / -rate) + 1;
  // At least one, so that the loop in `Render` always advances.
  return static_cast<int>(std::clamp<double>(frames, 1, limit));
}

void Voice::Mix(float* mix, int frames, double rate, Glide& leftGain, Glide& rightGain) {
  // Fixed point keeps the inner loop cheap, and rounding the step towards zero keeps it inside the clip.
  constexpr int kFractionBits = 32;
  constexpr double kOne = 1LL << kFractionBits;
  // The cursor counts from this whole frame, which keeps its numbers small however long the clip
  // is.
  const auto first = static_cast<std::int64_t>(_position);
  const auto step = static_cast<std::int64_t>(rate * kOne);
  auto cursor = static_cast<std::int64_t>((_position - static_cast<double>(first)) * kOne);
  const std::int64_t lowest = -(first << kFractionBits);
  const std::int64_t highest = ((_setup.clip->length() - first) << kFractionBits) - 1;
  // The run was counted in floating point, and rounding may put its last frame just outside the
  // clip; that frame is dropped. A single frame is always inside, so one remains.
  if (const std::int64_t reach = cursor + step * (frames - 1); reach < lowest || reach > highest) --frames;

  // The whole frames the run touches, and one to blend with: from 0.5 in steps of 2, four frames
  // reach 6.5 and need eight. Only streams use this, and they never run backwards.
  const auto span = static_cast<int>((cursor + step * (frames - 1)) >> kFractionBits) + 2;
  const Quad start{leftGain.value, rightGain.value, leftGain.value, rightGain.value};
  const Quad slope{leftGain.step, rightGain.step, leftGain.step, rightGain.step};
  const bool gliding = leftGain.step != 0 || rightGain.step != 0;
  const bool onTheSamples = step == static_cast<std::int64_t>(kOne) && cursor == 0;
  // Picks one of four loops beforehand, so that steady gains and unshifted samples cost no extra
  // work per frame.
  const auto mixFrames = [&]<typename Sample>(const Sample* samples, float scale) {
    const auto chosen = gliding ? (onTheSamples ? MixFrames<true, true, Sample> : MixFrames<true, false, Sample>)
                                : (onTheSamples ? MixFrames<false, true, Sample> : MixFrames<false, false, Sample>);
    chosen(mix, samples, frames, cursor, step, start * scale, slope * scale);
  };
  if (_stream) {
    // The gains are for whole numbers; a stream's full scale is 1.
    mixFrames(_stream->Frames(first, span), kFullScale);
  } else {
    mixFrames(&_setup.clip->samples()[first * kChannels], 1.0f);
  }
  // The next run of this block, after a loop's seam, carries on from here.
  leftGain.value += leftGain.step * static_cast<float>(frames);
  rightGain.value += rightGain.step * static_cast<float>(frames);
}

}  // namespace engine
