/*
 * Reads a whole WAVE file into memory and walks its chunks through Bytes, a cursor that throws
 * Malformed rather than run past its end. ReadNextChunk gives each body a cursor of its own, so a
 * reader may leave part of a body unread without upsetting where the next chunk begins.
 * GetMetadata gathers format, length and labelled cues, while GetDataChunk stops at the audio data
 * and reduces it to averages. Chunk order matters: the format has to come before the data, and the
 * cues before their labels.
 */
#include "audio/music/wave_reader.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "core/logger.hpp"

namespace game::Wave {
namespace {

constexpr int kMostChunks = 1001;
// Counts the RIFF header and the data chunk itself, so the data must be among the first 98 chunks.
constexpr int kMostChunksBeforeData = 98;
constexpr std::uint32_t kPcm = 1;
constexpr std::size_t kCueBytes = 24;

// Caught in both functions of Reader, which turn it into a log line and an empty result.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every read is checked against what is left.
class Bytes {
 public:
  // Holds a view, so the text must outlive the cursor and every chunk body cut from it. Copies
  // advance independently.
  explicit Bytes(std::string_view bytes) : _left(bytes) {}

  std::size_t left() const { return _left.size(); }
  void Need(std::uint64_t count) const {
    if (count > left()) throw Malformed(fmt::format("{} bytes are needed where {} are left", count, left()));
  }
  std::string_view ReadBytes(std::size_t count) {
    Need(count);
    return std::exchange(_left, _left.substr(count)).substr(0, count);
  }
  // The lowest byte comes first: 44 AC 00 00 gives 0xAC44, which is 44100. `count` may be at most
  // 4, the width of the result.
  std::uint32_t GetUInt(int count) {
    std::uint32_t value = 0;
    for (int shift = 0; const unsigned char byte : ReadBytes(count)) {
      value |= std::uint32_t{byte} << shift;
      shift += 8;
    }
    return value;
  }
  std::int16_t GetInt16() { return static_cast<std::int16_t>(GetUInt(2)); }
  std::string GetString(std::size_t count) {
    std::string_view text = ReadBytes(count);
    while (text.starts_with('\0')) text.remove_prefix(1);
    while (text.ends_with('\0')) text.remove_suffix(1);
    return std::string(text);
  }
  std::string GetId() {
    std::string id = GetString(4);
    // Lets "fmt " in a file match "FMT ". GetString strips zero bytes but no spaces, so the space
    // belongs to the id.
    std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return id;
  }

 private:
  std::string_view _left;
};

// `size` is the length stated in the header. For RIFF it covers the chunks inside as well, while
// `body` holds four bytes.
struct Chunk {
  std::string id;
  std::uint32_t size;
  Bytes body;
};

// The body of a RIFF chunk is only its form type: the chunks inside it are read as those that follow.
Chunk ReadNextChunk(Bytes& bytes) {
  std::string id = bytes.GetId();
  const std::uint32_t size = bytes.GetUInt(4);
  // Checked for RIFF too, although just four bytes are taken then: a file shorter than its header
  // states is refused here.
  bytes.Need(size);
  if (id == "RIFF") return {std::move(id), size, Bytes(bytes.ReadBytes(4))};
  const Bytes body(bytes.ReadBytes(size));
  // An odd chunk is followed by a pad byte that its size leaves out: a size of 5 takes up 6 bytes.
  // At the very end the pad may be missing.
  if (size % 2 == 1 && bytes.left() > 0) bytes.ReadBytes(1);
  return {std::move(id), size, body};
}

void ReadFormat(Bytes body, Metadata& metadata) {
  // The reads follow the layout of the chunk, so their order is fixed. They need 16 bytes and
  // ignore what follows.
  metadata.compressionCode = body.GetUInt(2);
  metadata.channelCount = body.GetUInt(2);
  metadata.sampleRate = body.GetUInt(4);
  metadata.avgBytesPerSec = body.GetUInt(4);
  metadata.blockAlign = body.GetUInt(2);
  metadata.bitRate = body.GetUInt(2);
}

std::vector<Cue> ReadCues(Bytes body) {
  const std::uint32_t count = body.GetUInt(4);
  // Comes before the vector is made, so that a wild count cannot demand gigabytes. The product
  // needs 64 bits: in 32, a count of 178956971 would wrap to 8 bytes.
  body.Need(std::uint64_t{count} * kCueBytes);
  std::vector<Cue> cues(count);
  for (Cue& cue : cues) {
    Bytes point(body.ReadBytes(kCueBytes));
    // Braced initialisers run from left to right, which keeps the fields in file order. The other
    // 12 bytes of the record go unused.
    cue = {.ID = point.GetUInt(4), .position = point.GetUInt(4), .dataChunkID = point.GetUInt(4)};
  }
  return cues;
}

void ReadLabels(Bytes list, std::vector<Cue>& cues) {
  if (list.GetId() != "ADTL") return;
  // Labels are handed to the cues in order of appearance; other chunks, and labels beyond the last
  // cue, are read past.
  for (auto cue = cues.begin(); list.left() > 0;) {
    Chunk chunk = ReadNextChunk(list);
    if (chunk.id != "LABL" || cue == cues.end()) continue;
    cue->ID = chunk.body.GetUInt(4);
    cue->name = chunk.body.GetString(chunk.body.left());
    ++cue;
  }
}

Metadata ReadMetadata(Bytes bytes) {
  Metadata metadata;
  for (int read = 0; bytes.left() > 0; ++read) {
    // Gives up on the remaining chunks but keeps what has been read.
    if (read == kMostChunks) {
      Logger::Error("Cancelled infinite loop upon reading wave file metadata...");
      break;
    }
    Chunk chunk = ReadNextChunk(bytes);
    if (chunk.id == "RIFF") {
      metadata.fileBytes = chunk.size + 8;
      metadata.riffTypeID = chunk.body.GetString(4);
    } else if (read == 0) {
      throw Malformed("it is no RIFF file");
    } else if (chunk.id == "FMT ") {
      ReadFormat(chunk.body, metadata);
    } else if (chunk.id == "DATA") {
      // For 16-bit stereo this is 16 / 8 * 2 = 4, so 176400 bytes make 44100 frames. It stays 0
      // when no format came first, hence the test before dividing.
      const std::uint32_t frameBytes = metadata.bitRate / 8 * metadata.channelCount;
      metadata.sampleCount = frameBytes == 0 ? 0 : chunk.size / frameBytes;
    } else if (chunk.id == "CUE ") {
      metadata.cues = ReadCues(chunk.body);
    } else if (chunk.id == "LIST") {
      ReadLabels(chunk.body, metadata.cues);
    }
  }
  // Also catches an empty file, for which the loop never runs.
  if (metadata.sampleRate == 0) throw Malformed("it has no sample rate");
  metadata.duration = static_cast<float>(metadata.sampleCount) / static_cast<float>(metadata.sampleRate);
  return metadata;
}

std::vector<int> Overview(Bytes data, const Metadata& format, int slices) {
  const std::size_t channels = std::max(1U, format.channelCount);
  std::vector<int> means(slices);
  // Whole frames for each slice: 1000 bytes of stereo in 3 slices give 83 frames, or 166 samples,
  // and the last 2 samples are ignored. Fewer frames than slices give all zeros. `slices` must be
  // positive, which GetDataChunk checks.
  const auto samples = static_cast<std::int64_t>(data.left() / 2 / channels / means.size() * channels);
  if (samples == 0) return means;
  for (int& mean : means) {
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < samples; ++i) sum += std::abs(data.GetInt16());
    mean = static_cast<int>(sum / samples);
  }
  return means;
}

std::string ReadToEnd(std::istream& stream) {
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

std::optional<Metadata> Reader::GetMetadata(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Logger::Error("Couldn't locate file: " + path.string());
    return std::nullopt;
  }
  // The comparison is case-sensitive, so ".WAV" is turned away.
  if (path.extension() != ".wav" && path.extension() != ".bwf") {
    Logger::Warning("Only extensions .wav and .bwf are supported for reading metadata: " + path.string());
    return std::nullopt;
  }
  try {
    // The string lives until the end of this statement, which is enough because Metadata keeps
    // copies; a Bytes stored in a variable would dangle.
    Metadata metadata = ReadMetadata(Bytes(ReadToEnd(file)));
    metadata.filename = path.filename();
    return metadata;
  } catch (const Malformed& problem) {
    Logger::Error(fmt::format("The wave file {} is damaged: {}", path.string(), problem.what()));
    return std::nullopt;
  }
}

std::optional<std::vector<int>> Reader::GetDataChunk(std::istream& stream, int arraySize) {
  if (arraySize <= 0) return std::nullopt;
  const std::string file = ReadToEnd(stream);
  Bytes bytes(file);
  Metadata format;
  try {
    for (int read = 0; read < kMostChunksBeforeData; ++read) {
      // Throws when the chunks run out before any data, so that case is logged as damage.
      const Chunk chunk = ReadNextChunk(bytes);
      if (chunk.id == "FMT ") ReadFormat(chunk.body, format);
      if (chunk.id != "DATA") continue;
      // The code is 0 until a format is read, so data that precedes its format ends here too,
      // without a log line.
      if (format.compressionCode != kPcm) break;
      return Overview(chunk.body, format, arraySize);
    }
  } catch (const Malformed& problem) {
    Logger::Error(fmt::format("The wave data is damaged: {}", problem.what()));
  }
  return std::nullopt;
}

std::string Metadata::GetAllMetadataAsString() const {
  std::string text = fmt::format(
      "{}\nDuration: {} s\nSize: {}\nRiff type ID: {}\nCompression code: {}\nChannel count: {}\nSample rate: {}\n"
      "Avg bytes per sec: {}\nBlock align: {}\nBitrate: {}\nSample count: {}\n{}",
      filename, duration, fileBytes, riffTypeID, compressionCode, channelCount, sampleRate, avgBytesPerSec, blockAlign,
      bitRate, sampleCount, cues.empty() ? "No cues" : "Cues:\n");
  for (const Cue& cue : cues) {
    text += fmt::format(" - ID: {} - Name: {} - Position: {} - dataChunkID: {}\n", cue.ID, cue.name, cue.position,
                        cue.dataChunkID);
  }
  return text;
}

}  // namespace game::Wave
