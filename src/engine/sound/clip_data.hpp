// A clip's samples, as interleaved stereo: decoded at once when it is short, bit by bit as it plays when it is long.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

inline constexpr int kChannels = 2;

class ClipData {
 public:
  // Throws unless `ogg` is a Vorbis file at `kSampleRate`.
  ClipData(const std::string& name, std::string ogg);
  explicit ClipData(std::vector<std::int16_t> stereo);

  std::int64_t length() const { return _length; }
  bool IsStreamed() const { return _samples.empty(); }
  const std::string& ogg() const { return _ogg; }
  // One more frame follows the last, for interpolation.
  const std::vector<std::int16_t>& samples() const { return _samples; }

 private:
  void Keep(std::vector<std::int16_t> stereo);

  std::string _ogg;
  std::vector<std::int16_t> _samples;
  std::int64_t _length = 0;
};

// Decodes a window of a Vorbis file. Only the constructor allocates.
class ClipStream {
 public:
  static constexpr int kWindowFrames = 4096;

  // `ogg` must outlive the stream.
  explicit ClipStream(const std::string& ogg);
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;
  ~ClipStream();

  // 0 for a file that could not be opened.
  int SampleRate() const;
  std::int64_t Length() const;
  // At most `kWindowFrames`, at a full scale of 1 and valid until the next call. Past the end, the last frame
  // repeats.
  const float* Frames(std::int64_t first, int count);

 private:
  // Returns how many frames it made.
  int Decode(float* stereo, int frames);

  std::vector<char> _arena;
  stb_vorbis* _decoder = nullptr;
  // As the decoder makes them, so that playing needs no conversion.
  std::array<float, std::size_t{kWindowFrames} * kChannels> _window{};
  std::int64_t _first = 0;
  int _count = 0;
};

}  // namespace engine
