// Reads the format, the length and the labelled cue points of a WAVE file, for marking the sections of recorded music.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace game::Wave {

struct Cue {
  std::uint32_t ID = 0;
  std::string name;
  std::uint32_t position = 0;
  // The four letters of the chunk that the cue points into, as a little-endian number.
  std::uint32_t dataChunkID = 0;
};

struct Metadata {
  std::string GetAllMetadataAsString() const;

  std::string filename;
  float duration = 0;
  std::uint32_t fileBytes = 0;
  std::string riffTypeID;
  std::uint32_t compressionCode = 0;
  std::uint32_t channelCount = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint32_t blockAlign = 0;
  // Bits a sample.
  std::uint32_t bitRate = 0;
  // Frames.
  std::uint32_t sampleCount = 0;
  std::vector<Cue> cues;
};

// A file that is missing, truncated or malformed is logged and gives nothing.
namespace Reader {

std::optional<Metadata> GetMetadata(const std::filesystem::path& path);
// An overview of PCM data: the mean magnitude of the 16-bit samples in each of `arraySize` slices.
std::optional<std::vector<int>> GetDataChunk(std::istream& stream, int arraySize);

}  // namespace Reader
}  // namespace game::Wave
