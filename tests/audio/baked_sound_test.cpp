/*
 * Decodes the shipped audio files and measures them, so a badly rendered sound fails here and not
 * in the player's ears. Decode turns a clip into interleaved samples, Part cuts out a range of
 * frames, and Peak and Rms judge it. The tests cover the effects, the looping music and ambience
 * of the locations, and the sections of the puzzle theme.
 */
#include "audio/audio_manager.hpp"
#include "audio/music/dynamic_music_system.hpp"
#include "audio/the.hpp"
#include "driver/fixture.hpp"
#include "driver/listening.hpp"
#include "engine/sound/mixer.hpp"
#include "meta/diorama/location_data.hpp"

namespace game {
namespace {

using driver::Peak;
using driver::Rms;

constexpr float kLoudestPeak = 0.89f;  // -1 dB

class BakedSound : public EngineTest {
 protected:
  BakedSound() { BuildAudioManager(); }

  // Reads the clip window by window and appends each at once; the last may be shorter. Lengths are
  // in frames, so pointers advance by `count * kChannels`. `ogg` is declared before the stream and
  // so outlives it.
  std::vector<float> Decode(const AudioClip& clip) {
    const std::string ogg = Assets().Read("audio/" + clip.name() + ".ogg");
    ClipStream stream(ogg);
    const std::int64_t length = stream.Length();
    std::vector<float> stereo;
    for (std::int64_t first = 0; first < length; first += ClipStream::kWindowFrames) {
      const auto count = std::min<std::int64_t>(ClipStream::kWindowFrames, length - first);
      const float* frames = stream.Frames(first, static_cast<int>(count));
      stereo.insert(stereo.end(), frames, frames + count * kChannels);
    }
    return stereo;
  }
  // Takes a half-open range of frames, not samples, and returns a view: the vector must outlive
  // it, and `to` must lie within the clip.
  static std::span<const float> Part(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
    return std::span(stereo).subspan(kChannels * from, kChannels * (to - from));
  }
};

TEST_F(BakedSound, EveryEffectIsPromptAudibleUnclippedAndItsOwn) {
  std::vector<AudioClip> clips;
#define ADD_CLIPS(name) clips.insert(clips.end(), The::Sounds().name.clips.begin(), The::Sounds().name.clips.end());
  TILEBELT_SOUNDS(ADD_CLIPS)
#undef ADD_CLIPS
  ASSERT_GE(clips.size(), 95U);
  // Two clips with the same content decode to exactly the same Rms, so the second insertion fails.
  std::set<float> fingerprints;
  for (const AudioClip& clip : clips) {
    SCOPED_TRACE(clip.name());
    const auto stereo = Decode(clip);
    EXPECT_THAT(Peak(stereo), testing::AllOf(testing::Gt(0.05f), testing::Lt(kLoudestPeak)));
    // Something above a hundredth of the clip's peak must sound within the first twelfth of a
    // second, which catches leading silence. The next check wants the last 20 samples nearly
    // silent, so that the end does not click.
    EXPECT_GT(Peak(Part(stereo, 0, kSampleRate / 12)), Peak(stereo) / 100);
    EXPECT_LT(Peak(std::span(stereo).last(20)), 0.003f);
    EXPECT_TRUE(fingerprints.insert(Rms(stereo)).second);
    AudioMixer().Load(clip);
  }
  // Every effect has been loaded by now, so this bounds the memory for holding them all at once.
  EXPECT_LT(AudioMixer().DecodedBytes(), 30'000'000U);
}

TEST_F(BakedSound, EveryLocationHasAThemeAndAnAirLoopWithoutASeam) {
  std::set<std::string> names;
  for (const LocationData& location : AllLocations()) {
    EXPECT_GE(AudioClip(location.locationMusic).Length(), 45 * kSampleRate) << location.locationMusic;
    names.insert({location.locationMusic, location.locationAmbient});
  }
  // A set counts a theme or ambience shared by several locations once.
  EXPECT_EQ(names.size(), 18U);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto stereo = Decode(AudioClip(name));
    EXPECT_LT(Peak(stereo), kLoudestPeak);
    EXPECT_GT(Rms(stereo), 0.02f);

    // With the seam in the middle: no step there stands out from its neighbours, and there is no hole.
    constexpr std::size_t kSeam = 1000;
    // Moves the last 1000 frames to the front, so the clip's original first frame now stands at
    // frame 1000, right after its last one.
    std::rotate(stereo.begin(), stereo.end() - kChannels * kSeam, stereo.end());
    std::vector<float> steps(2 * kSeam * kChannels);
    // Compares each sample with the same channel one frame earlier. The first frame has no
    // predecessor and stays 0.
    for (std::size_t i = kChannels; i < steps.size(); ++i) steps[i] = stereo[i] - stereo[i - kChannels];
    // The jump across the seam may be at most four times the usual step around it. The two checks
    // below want sound on both sides of it.
    EXPECT_LT(Peak(Part(steps, kSeam, kSeam + 1)), 4 * Rms(steps));
    EXPECT_GT(Rms(Part(stereo, 0, kSeam)), Rms(stereo) / 30);
    EXPECT_GT(Rms(Part(stereo, kSeam, 2 * kSeam)), Rms(stereo) / 30);
  }
}

TEST_F(BakedSound, ThePuzzleThemeHoldsEverySectionThatIsAskedForWithItsPickupAndTail) {
  const MusicSwitcher& director = The::Switcher();
  const MusicTrack& track = *director.MusicSystem->GetTrack(0);
  std::vector<std::vector<std::string>> lists{{"P1", "SP1", "Victory"},
                                              director.sectionsListForStart,
                                              director.sectionsToGoFromPaid,
                                              director.sectionsToGoFromRestart};
  // Names in playlists and section lists are plain strings, so a renamed section would show up
  // only when it is asked for.
  for (const Playlist& playlist : director.musicPlaylists) lists.push_back(playlist.sectionName);
  for (const auto& list : lists) {
    EXPECT_FALSE(list.empty());
    for (const std::string& name : list) EXPECT_TRUE(track.FindSection(name)) << name;
  }

  const auto stereo = Decode(AudioClip("music/puzzle"));
  EXPECT_LT(Peak(stereo), kLoudestPeak);
  for (const MusicSection& section : track.sections) {
    SCOPED_TRACE(section.name);
    // Stops the test before Part could reach beyond the decoded samples.
    ASSERT_LE(section.stop * kChannels, std::ssize(stereo));
    // A section runs from `intro` through `start` and `end` to `stop`: pickup, main part and tail.
    // Each must be audible, and the tail may be the quietest.
    EXPECT_GT(Rms(Part(stereo, section.intro, section.start)), 0.01f);
    EXPECT_GT(Rms(Part(stereo, section.start, section.end)), 0.04f);
    EXPECT_GT(Peak(Part(stereo, section.end, section.stop)), 0.002f);
    // Sources start and end here without a fade.
    EXPECT_LT(Peak(Part(stereo, section.intro, section.intro + 1)), 0.01f);
    EXPECT_LT(Peak(Part(stereo, section.stop - 1, section.stop)), 0.01f);
  }
}

}  // namespace
}  // namespace game
