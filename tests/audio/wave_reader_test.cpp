/*
 * Puts together RIFF/WAVE data byte by byte and checks what Wave::Reader makes of it, both sound
 * and damaged. Number and Chunk are the base on which the other builders stand, and kSound is the
 * intact sample that the damage tests cut short or alter. Read goes through a real file, since
 * GetMetadata takes a path, while Overview feeds GetDataChunk from memory. An empty optional means
 * the reader refused the input.
 */
#include "audio/music/wave_reader.hpp"

#include <sstream>

#include "driver/fixture.hpp"

namespace game {
namespace {

using namespace std::string_literals;

// Lowest byte first, as RIFF stores numbers: Number(300, 2) gives 2C 01. Negative values wrap, so
// their low two bytes are the 16-bit sample.
std::string Number(std::uint32_t value, int bytes = 4) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}
// The size leaves out the padding byte that follows an odd body: "odd" is stored as size 3 and
// takes 4 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + Number(body.size()) + body + std::string(body.size() % 2, '\0');
}
std::string Riff(const std::string& chunks) { return Chunk("RIFF", "WAVE" + chunks); }
std::string Format(std::uint32_t rate = 8, int code = 1, int channels = 2) {
  return Chunk("fmt ",
               Number(code, 2) + Number(channels, 2) + Number(rate) + Number(rate * 4) + Number(4, 2) + Number(16, 2));
}
// 24 bytes, with an id of 0 in every point. The ids 7 and 8 expected in the output therefore come
// from the labels, which are matched to the points by their order.
std::string CuePoint(int position) { return Number(0) + Number(position) + "data" + std::string(12, '\0'); }
std::string Label(int id, const std::string& text) { return Chunk("labl", Number(id) + text + '\0'); }

const std::string kCues = Chunk("cue ", Number(2) + CuePoint(1) + CuePoint(3));
// The note has to be skipped along with its padding, and the third label has no cue to name.
const std::string kLabels =
    Chunk("LIST", "adtl" + Chunk("note", "odd") + Label(7, "A") + Label(8, "Be") + Label(9, "C"));
// 16 bytes at 4 bytes per sample frame are 4 samples, or 0.5 s at a rate of 8.
const std::string kData = Chunk("data", std::string(16, '\1'));
const std::string kSound = Riff(Format() + Chunk("junk", "odd") + kData + kCues + kLabels);

class WaveReader : public EngineTest {
 protected:
  std::optional<Wave::Metadata> Read(const std::string& bytes, const std::string& name = "take.wav") {
    EXPECT_TRUE(Files().Write(name, bytes));
    return Wave::Reader::GetMetadata(Files().Folder() / name);
  }
  static std::optional<std::vector<int>> Overview(const std::string& bytes, int slices) {
    std::istringstream stream(bytes);
    return Wave::Reader::GetDataChunk(stream, slices);
  }
};

TEST_F(WaveReader, ReadsTheFormatAndNamesTheCues) {
  EXPECT_EQ(Read(kSound).value().GetAllMetadataAsString(),
            fmt::format("take.wav\nDuration: 0.5 s\nSize: {}\nRiff type ID: WAVE\nCompression code: 1\n"
                        "Channel count: 2\nSample rate: 8\nAvg bytes per sec: 32\nBlock align: 4\nBitrate: 16\n"
                        "Sample count: 4\nCues:\n - ID: 7 - Name: A - Position: 1 - dataChunkID: 1635017060\n"
                        " - ID: 8 - Name: Be - Position: 3 - dataChunkID: 1635017060\n",
                        kSound.size()));
  EXPECT_THAT(Read(Riff(Format() + kLabels), "take.bwf").value().GetAllMetadataAsString(),
              testing::EndsWith("No cues"));
  EXPECT_EQ(Read(Riff(Format(8, 1, 0) + kData)).value().sampleCount, 0U);
}

TEST_F(WaveReader, RefusesMissingMisnamedAndDamagedFiles) {
  EXPECT_FALSE(Wave::Reader::GetMetadata(Files().Folder() / "missing.wav"));
  // The extension is matched by case, so the same bytes are refused under this name.
  EXPECT_FALSE(Read(kSound, "take.WAV"));
  // The cue count 0x0aaaaaab times 24 bytes is 2^32 + 8. In 32 bits that wraps to 8, which would
  // seem to fit the one point present.
  const std::map<std::string, std::string> damaged{
      {"no RIFF header", Format() + kData},
      {"no format", Riff(kData)},
      {"a short format", Riff(Chunk("fmt ", "12345678"))},
      {"a sample rate of 0", Riff(Format(0) + kData)},
      {"a chunk larger than the file", Riff(Format() + "data" + Number(0xffffffff))},
      {"more cues than bytes", Riff(Format() + Chunk("cue ", Number(0x0aaaaaab) + CuePoint(1)))},
      {"a list with no type", Riff(Format() + Chunk("LIST", "ad"))},
      {"a label larger than its list", Riff(Format() + kCues + Chunk("LIST", "adtllabl"s + Number(16)) + kData)},
      {"a label with no id", Riff(Format() + kCues + Chunk("LIST", "adtl" + Chunk("labl", "ab")))}};
  for (const auto& [fault, bytes] : damaged) EXPECT_FALSE(Read(bytes)) << fault;
  // Every shorter beginning of the intact file must be refused, the empty one included.
  for (std::size_t size = 0; size < kSound.size(); ++size) EXPECT_FALSE(Read(kSound.substr(0, size))) << size;
}

TEST_F(WaveReader, NoSingleDamagedByteYieldsMoreThanTheFileHolds) {
  for (std::size_t at = 0; at < kSound.size(); ++at) {
    const std::string bytes = std::string(kSound).replace(at, 1, 1, '\xff');
    // A refusal is acceptable too, and counts as empty metadata here or as three zeros for the
    // overview.
    const Wave::Metadata metadata = Read(bytes).value_or(Wave::Metadata{});
    EXPECT_LE(metadata.cues.size(), 2U) << at;
    EXPECT_LE(metadata.sampleCount, bytes.size()) << at;
    EXPECT_EQ(Overview(bytes, 3).value_or(std::vector<int>(3)).size(), 3U) << at;
  }
}

TEST_F(WaveReader, StopsAfterAThousandChunksWithWhatItHas) {
  std::string padding;
  // With the format chunk before them, these push the data chunk past the reader's limit. The
  // metadata then comes without samples, while the overview, which needs the data, is refused.
  for (int i = 0; i < 1000; ++i) padding += Chunk("junk", "");
  EXPECT_EQ(Read(Riff(Format() + padding + kData)).value().sampleCount, 0U);
  EXPECT_FALSE(Overview(Riff(Format() + padding + kData), 1));
}

TEST_F(WaveReader, TheOverviewAveragesMagnitudesOfPcmOnly) {
  const std::string data = Chunk("data", Number(100, 2) + Number(-300, 2) + Number(-32768, 2) + Number(0, 2));
  // The first slice is (100 + 300) / 2 = 200, the second (32768 + 0) / 2 = 16384. The magnitude of
  // -32768 does not fit in 16 signed bits, so it has to be taken in a wider type.
  EXPECT_EQ(Overview(Riff(Format() + data), 2), (std::vector{200, 16384}));
  // Four values in two channels make two sample frames, too few for three slices, yet the result
  // keeps the length asked for.
  EXPECT_EQ(Overview(Riff(Format() + data), 3), (std::vector{0, 0, 0}));
  EXPECT_FALSE(Overview(Riff(Format(8, 3) + data), 2));
}

}  // namespace
}  // namespace game
