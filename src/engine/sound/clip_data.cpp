/*
 * Keeps a clip either as 16-bit samples or as the compressed file, and decodes such a file through
 * a sliding window. Loading opens a `ClipStream` to check and measure the file; a short clip is
 * then read through it window by window and the file dropped, while a long one keeps the file,
 * over which each voice opens a stream of its own.
 */
#include "engine/sound/clip_data.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <algorithm>
#include <cmath>
#include <iterator>
#include <stb_vorbis.h>
#include <stdexcept>

#include "engine/sound/audio_clip.hpp"

namespace engine {
namespace {

constexpr std::int64_t kLongestDecodedClip = std::int64_t{5} * kSampleRate;
// Given to the decoder, which then never touches the heap.
constexpr int kArenaBytes = 384 * 1024;
constexpr int kChunkFrames = 256;

// As the decoder itself would round to whole numbers: to the nearest, halves to even, then clamped.
std::int16_t ToSample(float value) {
  // 0.5 becomes 16384, while 1 would become 32768, which does not fit, and ends as 32767.
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(value * 32768), -32768.0f, 32767.0f));
}

}  // namespace

ClipData::ClipData(const std::string& name, std::string ogg) : _ogg(std::move(ogg)) {
  ClipStream stream(_ogg);
  // A file that could not be opened reports a rate of 0, so this test catches it too.
  if (stream.SampleRate() != kSampleRate || stream.Length() == 0) {
    throw std::runtime_error(name + " is not a Vorbis file at " + std::to_string(kSampleRate) + " Hz");
  }
  _length = stream.Length();
  if (_length > kLongestDecodedClip) return;

  std::vector<std::int16_t> stereo;
  // Room for the extra frame as well, so that `Keep` need not allocate again.
  stereo.reserve((_length + 1) * kChannels);
  for (std::int64_t first = 0; first < _length; first += ClipStream::kWindowFrames) {
    const auto count = std::min<std::int64_t>(ClipStream::kWindowFrames, _length - first);
    const float* frames = stream.Frames(first, static_cast<int>(count));
    std::transform(frames, frames + count * kChannels, std::back_inserter(stereo), ToSample);
  }
  Keep(std::move(stereo));
  // Only after the last read, since the decoder takes its input straight from `_ogg`. The swap
  // gives the memory back.
  std::string().swap(_ogg);
}

ClipData::ClipData(std::vector<std::int16_t> stereo) {
  if (stereo.size() < kChannels) throw std::invalid_argument("A clip needs at least one frame");
  Keep(std::move(stereo));
}

// Needs one whole frame, the one that is repeated at the end. Three frames are stored as eight
// values, yet the length stays 3.
void ClipData::Keep(std::vector<std::int16_t> stereo) {
  _samples = std::move(stereo);
  _length = std::ssize(_samples) / kChannels;
  _samples.resize((_length + 1) * kChannels);
  std::copy_n(&_samples[(_length - 1) * kChannels], kChannels, &_samples[_length * kChannels]);
}

ClipStream::ClipStream(const std::string& ogg) : _arena(kArenaBytes) {
  // The decoder lives inside `_arena`, which must therefore keep its size and place until the
  // decoder is closed.
  const stb_vorbis_alloc arena{_arena.data(), kArenaBytes};
  int error = 0;
  _decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()), static_cast<int>(ogg.size()),
                                    &error, &arena);
}

int ClipStream::Decode(float* stereo, int frames) {
  if (stb_vorbis_get_info(_decoder).channels == kChannels) {
    return stb_vorbis_get_samples_float_interleaved(_decoder, kChannels, stereo, frames * kChannels);
  }
  // The decoder mixes other channel counts to stereo only in whole numbers.
  std::array<std::int16_t, std::size_t{kChunkFrames} * kChannels> chunk{};
  int done = 0;
  while (done < frames) {
    const int wanted = std::min(kChunkFrames, frames - done);
    const int got = stb_vorbis_get_samples_short_interleaved(_decoder, kChannels, chunk.data(), wanted * kChannels);
    std::transform(chunk.begin(), chunk.begin() + got * kChannels, stereo + done * kChannels,
                   [](std::int16_t sample) { return static_cast<float>(sample) / 32768; });
    done += got;
    // A short count means that the decoder has run out.
    if (got < wanted) break;
  }
  return done;
}

ClipStream::~ClipStream() { stb_vorbis_close(_decoder); }

int ClipStream::SampleRate() const {
  return _decoder ? static_cast<int>(stb_vorbis_get_info(_decoder).sample_rate) : 0;
}

std::int64_t ClipStream::Length() const { return _decoder ? stb_vorbis_stream_length_in_samples(_decoder) : 0; }

// The decoder stands at `_first + _count` between calls, so reading onward needs no seek. With
// frames 1000 to 1999 in the window, a call for 300 from 1900 moves the last 100 to the front and
// decodes 200 more. A start before the window or past its end seeks and refills it.
const float* ClipStream::Frames(std::int64_t first, int count) {
  const auto frame = [this](std::int64_t index) { return _window.data() + index * kChannels; };
  const std::int64_t offset = first - _first;
  if (offset >= 0 && offset + count <= _count) return frame(offset);

  if (offset >= 0 && offset <= _count) {
    if (offset > 0) std::copy(frame(offset), frame(_count), frame(0));
    _count -= static_cast<int>(offset);
  } else {
    if (first == 0) {
      stb_vorbis_seek_start(_decoder);
    } else {
      stb_vorbis_seek(_decoder, static_cast<unsigned>(first));
    }
    _count = 0;
  }
  _first = first;
  _count += Decode(frame(_count), count - _count);
  // With nothing decoded, the frame to repeat is silence. The repeats are not added to `_count`,
  // which keeps counting real frames only.
  if (_count == 0) std::fill(frame(0), frame(1), 0);
  for (int i = std::max(_count, 1); i < count; ++i) std::copy(frame(i - 1), frame(i), frame(i));
  return frame(0);
}

}  // namespace engine
