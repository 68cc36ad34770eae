/*
 * Plays generated or streamed clips through the mixer and checks the samples that come out, many
 * of them for exact equality. A test sets up an `AudioSource`, starts it, and calls `Hear`, which
 * lets the given number of seconds pass and returns the sound as interleaved channels; frame n
 * therefore begins at index 2 * n. Successive `Hear` calls carry on from one another, so their
 * order is part of each test.
 */
#include "driver/fixture.hpp"
#include "driver/listening.hpp"
#include "engine/scene/node.hpp"
#include "engine/sound/audio_source.hpp"

namespace engine {
namespace {

using namespace driver;

class Mixing : public EngineTest {
 protected:
  static Ref<AudioSource> Source(const AudioClip& clip, bool loop = false) {
    const auto source = Node::Create("source").Add<AudioSource>();
    source->clip = clip;
    source->loop = loop;
    return source;
  }
  // Turns a frame number into seconds, the unit in which starts and ends are scheduled.
  static double AtFrame(int frame) { return static_cast<double>(frame) / kSampleRate; }
  // Gives each frame its own value, so a sample tells which frame it came from. The + 1 keeps
  // frame 0 apart from silence, and multiples of 1/32768 are exact in a float.
  static float Ramp(int frame) { return static_cast<float>(frame + 1) / 32768; }
};

TEST_F(Mixing, StartsAndEndsOnTheExactSampleAndALateStartKeepsItsPlace) {
  const auto source = Source(MakeClip("ramp", 20000, Ramp));
  source->startPosition = 100;
  source->PlayScheduled(AtFrame(1001));
  source->SetScheduledEnd(AtFrame(3003));
  // A source counts as playing from the moment it is scheduled, before anything sounds.
  EXPECT_TRUE(source->IsPlaying());
  const auto heard = Hear(0.1);
  for (int frame = 0; frame < 4410; ++frame) {
    // The start is inclusive and the end exclusive: frame 1001 plays clip frame 100, frame 3002
    // plays 2101, and frame 3003 is silent.
    ASSERT_EQ(heard[2 * frame], frame >= 1001 && frame < 3003 ? Ramp(100 + frame - 1001) : 0) << frame;
  }
  EXPECT_FALSE(source->IsPlaying());

  // Scheduled 50 frames in the past, the source skips what it has missed: it enters at 100 + 50
  // rather than at 100.
  source->PlayScheduled(AudioTime() - AtFrame(50));
  EXPECT_EQ(Hear(0.1).front(), Ramp(150));
}

TEST_F(Mixing, LoopsWithoutAGapForwardAndBackward) {
  const auto source = Source(MakeClip("ramp", 300, Ramp), true);
  for (const int direction : {1, -1}) {
    source->SetPitch(static_cast<float>(direction));
    source->Play();
    const auto heard = Hear(0.05);
    for (int frame = 0; frame < 2000; ++frame) {
      // Backward play begins at the last frame: output frame 0 is clip frame 299, 299 is clip
      // frame 0, and 300 is 299 again.
      ASSERT_EQ(heard[2 * frame], Ramp(direction > 0 ? frame % 300 : 299 - frame % 300)) << frame;
    }
    // A stop fades out instead of cutting off, so a frame passes before the next direction is
    // listened to.
    source->Stop();
    Frames();
  }
}

TEST_F(Mixing, AStreamSeeksAndWrapsOnTheSampleAlsoAfterPlayingUnheard) {
  const AudioClip clip("ambience/park");
  const auto length = static_cast<int>(clip.Length());
  // The rest is about streaming, so the test ends here if the clip was decoded whole.
  ASSERT_TRUE(AudioMixer().Load(clip).IsStreamed());
  const auto source = Source(clip, true);
  source->Play();
  const auto straight = Hear(AtFrame(length) + 0.5);
  // The half second after the seam must repeat the clip's opening sample for sample.
  EXPECT_TRUE(std::equal(straight.begin() + 2 * length, straight.end(), straight.begin()));
  EXPECT_EQ(AudioMixer().DecodedBytes(), 0U);

  source->startPosition = 123457;
  source->Play();
  Listen(false);
  Wait(1);
  const auto resumed = Hear(0.5);
  // One second went by unheard, so the sound resumes `kSampleRate` frames past the start position.
  // The clip must be long enough for `straight` to cover this range.
  EXPECT_TRUE(std::equal(resumed.begin(), resumed.end(), straight.begin() + 2 * (123457 + kSampleRate)));
}

TEST_F(Mixing, GroupsChangeTheVolumePitchAndBrightnessOfAllThatIsUnderThem) {
  Mixer& mixer = AudioMixer();
  mixer.AddGroup({.name = "all", .volumeParameter = "dB", .pitchParameter = "pitch", .cutoffParameter = "cutoff"});
  mixer.AddGroup({.name = "part", .parent = "all"});
  const auto source = Source(MakeTone(4000), true);
  source->group = "part";
  source->Play();
  const float plain = Rms(Hear(0.2));
  // Restores the parameter after listening, so that each measurement differs from `plain` in one
  // setting.
  const auto with = [&](const char* parameter, float value) {
    const float before = mixer.Parameter(parameter);
    mixer.SetParameter(parameter, value);
    Frames(2);
    auto heard = Hear(0.2);
    mixer.SetParameter(parameter, before);
    return heard;
  };
  // -20 dB is a factor of 10^(-20/20) = 0.1. At -80 dB the output is exactly zero, not merely
  // faint.
  EXPECT_NEAR(Rms(with("dB", -20)) / plain, 0.1, 0.001);
  EXPECT_EQ(Peak(with("dB", -80)), 0);
  EXPECT_NEAR(Frequency(with("pitch", 0.5f)), 2000, 10);
  EXPECT_EQ(Peak(with("pitch", 0)), 0);
  // Two octaves above the cut-off, at 12 dB each.
  EXPECT_NEAR(Rms(with("cutoff", 1000)) / plain, 1.0 / 16, 0.005);
}

TEST_F(Mixing, AFilteredGroupRingsOutAfterItsLastVoiceEnds) {
  Mixer& mixer = AudioMixer();
  mixer.AddGroup({.name = "all", .cutoffParameter = "cutoff"});
  mixer.AddGroup({.name = "part", .parent = "all"});
  mixer.SetParameter("cutoff", 20);
  const auto source = Source(MakeClip("level", 10000, [](int) { return 0.5f; }));
  source->group = "part";
  source->Play();
  // The filter goes on ringing once the voice has gone; cut short, it would click.
  const auto heard = Hear(0.5);
  float jump = 0;
  // Steps by `kChannels` to compare a sample with the previous one of the same channel; neighbours
  // in the array belong to different channels.
  for (std::size_t i = kChannels; i < heard.size(); i += kChannels)
    jump = std::max(jump, std::abs(heard[i] - heard[i - kChannels]));
  EXPECT_LT(jump, 0.01f);
  // The clip ends at frame 10000, so anything heard 500 frames later is the filter's tail. The
  // next check wants that tail to reach exact zero.
  EXPECT_GT(heard[kChannels * 10500], 0.05f);
  EXPECT_EQ(Hear(1).back(), 0);
}

TEST_F(Mixing, StoppingMutingAndDestroyingFadeRatherThanClick) {
  const AudioClip level = MakeClip("level", 1000, [](int) { return 0.5f; });
  const std::array<void (*)(AudioSource&), 3> endings{[](AudioSource& source) { source.Stop(); },
                                                      [](AudioSource& source) { source.SetMuted(true); },
                                                      [](AudioSource& source) { source.node().Destroy(); }};
  for (const auto end : endings) {
    const auto source = Source(level, true);
    source->Play();
    // Each ending has to start from the full level, or the fade measured below would mean nothing.
    ASSERT_EQ(Hear(0.1).back(), 0.5f);
    end(*source);
    const auto heard = Hear(0.1);
    // The fade starts at the old level and reaches zero within 0.1 s. This holds for a destroyed
    // node too, so its voice has to outlast it.
    EXPECT_GT(heard.front(), 0.49f);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_LT(Brightness(heard), 0.01f);
  }
}

TEST_F(Mixing, ACrowdIsLimitedAndTheLeastImportantVoiceGivesWay) {
  const AudioClip tone = MakeTone(440);
  const auto play = [&](int priority) {
    const auto source = Source(tone, true);
    source->priority = priority;
    source->Play();
    return source;
  };
  const auto oldest = play(128);
  const auto minor = play(200);
  // Starts at 2 because `oldest` and `minor` already hold two of the places.
  for (int i = 2; i < Mixer::kAudibleVoices; ++i) play(128);
  // A larger number means less important. With every place taken, 255 is refused outright, while 0
  // pushes out the 200 and leaves the older 128s alone.
  EXPECT_FALSE(play(255)->IsPlaying());
  EXPECT_TRUE(play(0)->IsPlaying());
  EXPECT_FALSE(minor->IsPlaying());
  EXPECT_TRUE(oldest->IsPlaying());
  EXPECT_NEAR(Peak(Hear(0.2)), Limiter::kCeiling, 1e-5);
}

TEST_F(Mixing, ASoundInSpaceFadesWithDistanceAndComesFromItsSide) {
  Node& ears = Node::Create("ears");
  ears.Add<AudioListener>();
  ears.SetPosition({100, 0, 0});
  const auto source = Source(MakeClip("level", 1000, [](int) { return 0.5f; }), true);
  source->placement = {.minDistance = 10, .maxDistance = 30};
  source->Play();
  const auto at = [&](Vec3 offset) {
    source->node().SetPosition(ears.position() + offset);
    const auto heard = Hear(0.1);
    // Takes the last left and right samples, when the change of position has had 0.1 s to settle.
    return Vec2(heard[heard.size() - 2], heard.back());
  };
  EXPECT_EQ(at({0, 0, 5}), Vec2(0.5f, 0.5f));
  // The fall between the two distances is linear: 20 is halfway from 10 to 30, so 0.5 becomes
  // 0.25.
  EXPECT_EQ(at({0, 0, 20}), Vec2(0.25f, 0.25f));
  EXPECT_EQ(at({0, 0, 31}), Vec2(0, 0));
  EXPECT_EQ(at({5, 0, 0}), Vec2(0, 0.5f));
  // At this spread a sound from the right reaches both ears equally.
  source->placement->spread = 180;
  EXPECT_EQ(at({5, 0, 0}), Vec2(0.5f, 0.5f));
}

TEST_F(Mixing, ADamagedClipIsRefusedByName) {
  // The bytes begin like an Ogg page and then break off; the error has to carry the clip's name.
  EXPECT_THAT([] { ClipData("torn.ogg", "OggS and then nothing"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("torn.ogg")));
}

}  // namespace
}  // namespace engine
