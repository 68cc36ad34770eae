/*
 * Checks the timing of the adaptive music by listening to the mixer's output. The fixture builds
 * one track from a synthetic clip with sections A, B and C and a stinger, in which a sample's
 * level identifies its part. Tests start and queue sections, hear some seconds, and compare either
 * single samples or the string of section letters from HearSections. Hearing moves playback on, so
 * positions count from where the last call stopped.
 */
#include "audio/music/dynamic_music_system.hpp"

#include "audio/music/music_demo.hpp"
#include "driver/fixture.hpp"
#include "driver/listening.hpp"
#include "engine/sound/mixer.hpp"
#include "engine/widgets/text.hpp"

namespace game {
namespace {

using PlayState = DynamicMusicSystem::PlayState;

// Every part of every section holds a level of its own, a power of two, so any sample says what is sounding.
class AdaptiveMusic : public EngineTest {
 protected:
  // A section's base plus an offset gives the part: kB + kTail is 5. Part 0 has the level 16 /
  // 32768 and the sting, part 9, has 0.25. Even all ten together stay under 0.5, and sums of such
  // powers of two are exact, so tests can compare with ==.
  enum Part { kA = 0, kB = 3, kC = 6, kSting = 9, kPickup = 0, kMain = 1, kTail = 2 };
  // None of them a whole number of frames of the game or blocks of the mixer.
  static constexpr int kPickupFrames = 22051;
  static constexpr int kMainFrames = 176411;
  static constexpr int kTailFrames = 30011;
  static constexpr int kSectionFrames = kPickupFrames + kMainFrames + kTailFrames;

  // Counts from the start of playback with a pickup. Downbeat(0) is 22051, where the first main
  // part begins, and Downbeat(1) is 198462, where it ends and the next begins.
  static constexpr int Downbeat(int index) { return kPickupFrames + index * kMainFrames; }
  static float Level(int part) { return static_cast<float>(16 << part) / 32768; }

  AdaptiveMusic() {
    clip = driver::MakeClip("piece", 4 * kSectionFrames, [](int frame) {
      const int within = frame % kSectionFrames;
      if (frame >= 3 * kSectionFrames) return Level(kSting);
      // The two comparisons add 0 in the pickup, 1 in the main part and 2 in the tail. Frame 50000
      // of section B gives 1 * 3 + 1 = 4, which is kB + kMain.
      return Level(frame / kSectionFrames * 3 + (within >= Downbeat(0)) + (within >= Downbeat(1)));
    });
    track = &music->AddTrack(clip);
    for (int at = 0; const char* name : {"A", "B", "C"}) {
      track->sections.push_back({name, at, at + Downbeat(0), at + Downbeat(1), at + kSectionFrames});
      at += kSectionFrames;
    }
  }

  // The sections whose main part is heard in the next `count` places, starting now.
  std::string HearSections(int count) {
    // Samples the left channel halfway through each main part. The previous tail is over by then
    // and the next pickup has not begun, so one level sounds alone; silence or a mixture gives
    // '-'. Call it when playback has just started, or the places do not line up.
    const auto heard = Hear(static_cast<double>(Downbeat(count)) / kSampleRate);
    std::string names;
    for (int i = 0; i < count; ++i) {
      const float level = heard[2 * (Downbeat(i) + kMainFrames / 2)];
      names += level == Level(kA + kMain)   ? 'A'
               : level == Level(kB + kMain) ? 'B'
               : level == Level(kC + kMain) ? 'C'
                                            : '-';
    }
    return names;
  }

  Ref<DynamicMusicSystem> music = Node::Create("music").Add<DynamicMusicSystem>();
  AudioClip clip;
  MusicTrack* track = nullptr;
};

TEST_F(AdaptiveMusic, SectionsAndAStingerJoinOnTheExactSample) {
  // The stinger's downbeat lies 1001 frames into its 3003, so it must begin 1001 frames before the
  // join of A and B.
  track->transitions = {{"sting", 3 * kSectionFrames, 3 * kSectionFrames + 1001, 3 * kSectionFrames + 3003}};
  music->StartPlaybackAllTracks("A");
  music->GoToSectionAllTracks("B", "sting");
  music->QueueSectionAllTracks("C");
  const auto heard = Hear(10);

  for (int frame = 0; frame < 10 * kSampleRate; ++frame) {
    const auto during = [frame](int from, int length, int part) {
      return frame >= from && frame < from + length ? Level(part) : 0;
    };
    float expected = during(Downbeat(1) - 1001, 3003, kSting);
    for (int place = 0; const int section : {kA, kB, kC}) {
      // Neighbours overlap at a join: the pickup of the next section sounds over the end of the
      // current main part, and the current tail over the start of the next one.
      expected += during(Downbeat(place) - kPickupFrames, kPickupFrames, section + kPickup) +
                  during(Downbeat(place), kMainFrames, section + kMain) +
                  during(Downbeat(place + 1), kTailFrames, section + kTail);
      ++place;
    }
    ASSERT_EQ(heard[2 * frame], expected) << "at frame " << frame;
  }
}

TEST_F(AdaptiveMusic, TheQueueComesFirstThenTheLinkThenARepeat) {
  track->sections[0].linkedSection = "C";
  music->StartPlaybackAllTracks();
  music->QueueSectionAllTracks("B");
  music->QueueSectionAllTracks("unknown");
  music->QueueSectionAllTracks("A");
  // A plays first, then B and A from the queue, with the unknown name passed over. The empty queue
  // lets A's link lead to C, which has no link and repeats.
  EXPECT_EQ(HearSections(5), "ABACC");
}

TEST_F(AdaptiveMusic, NextAndPreviousWrapRound) {
  music->StartPlaybackAllTracks("C");
  music->QueueSectionNextAllTracks();
  EXPECT_EQ(HearSections(2), "CA");
  music->StopPlaybackAllTracksImmediate();
  music->StartPlaybackAllTracks("A");
  music->QueueSectionPreviousAllTracks();
  EXPECT_EQ(HearSections(2), "AC");
}

TEST_F(AdaptiveMusic, AfterAStallPastThePickupTheSectionRepeatsInTimeAndTheQueueWaits) {
  music->StartPlaybackAllTracks("A");
  music->QueueSectionAllTracks("B");
  // Leaves 1000 frames before the join, while B's pickup should have begun 22051 before it. B can
  // no longer enter whole, so A fills the next place and B waits for the one after.
  const int stall = Downbeat(1) - 1000;
  AudioMixer().Skip(stall);
  const auto heard = Hear(6);
  // One frame before the join, A's main part already sounds with its own pickup, joined midway. At
  // the join A's tail and main part follow, and B's main part arrives at Downbeat(2).
  EXPECT_EQ(heard[2 * (Downbeat(1) - stall - 1)], Level(kA + kMain) + Level(kA + kPickup));
  EXPECT_EQ(heard[2 * (Downbeat(1) - stall)], Level(kA + kTail) + Level(kA + kMain));
  EXPECT_EQ(heard[2 * (Downbeat(2) - stall)], Level(kA + kTail) + Level(kB + kMain));
}

TEST_F(AdaptiveMusic, AStopWithoutAFadePlaysTheQueueOut) {
  track->fadeOnStop = false;
  music->StartPlaybackAllTracks("A");
  music->QueueSectionAllTracks("B");
  music->QueueSectionAllTracks("C");
  music->StopPlaybackAllTracks();
  // A start while the music is still stopping changes nothing: the queue plays out as A, B, C and
  // then falls silent.
  music->StartPlaybackAllTracks("C");
  EXPECT_EQ(music->CurrentPlayState(), PlayState::stopping);
  EXPECT_EQ(HearSections(4), "ABC-");
  EXPECT_EQ(music->CurrentPlayState(), PlayState::stopped);
}

TEST_F(AdaptiveMusic, AFadeIsSquaredAndEndsInAStop) {
  track->stopFadeDuration = 2;
  music->StartPlaybackAllTracks("C");
  // Lets the pickup pass, as the level below is compared with the main part.
  Wait(0.6);
  music->StopPlaybackAllTracks();
  // One second into a fade of two, half the time is left, and 0.5 squared is 0.25. The wait that
  // follows passes the end of the fade.
  EXPECT_NEAR(Hear(1).back() / Level(kC + kMain), 0.25, 0.001);
  Wait(1.1);
  EXPECT_EQ(music->CurrentPlayState(), PlayState::stopped);
}

TEST_F(AdaptiveMusic, AStateBringsItsTrackInByAFadeOrAtTheNextSection) {
  music->states = {{"Calm", "calm"}, {"Tense", "tense"}};
  track->stateIDs = {"tense"};
  track->stateFadeInDuration = 0.5f;
  for (const bool fades : {true, false}) {
    track->fadeOnStateSwitch = fades;
    // Returns to "Calm", where this track is silent, so that each round switches to "Tense" during
    // playback.
    music->GoToStateFirst();
    music->StartPlaybackAllTracks("A");
    music->GoToState("Tense");
    // The half-second fade is complete before the middle of the first main part, so that place
    // already reads A at full level. Without a fade the track stays silent until the next section
    // begins.
    EXPECT_EQ(HearSections(2), fades ? "AA" : "-A");
    music->StopPlaybackAllTracksImmediate();
  }
}

TEST_F(AdaptiveMusic, AnUnknownStartLoopsTheWholeClip) {
  music->StartPlaybackAllTracks("unknown");
  // The whole clip is 4 * 228473 = 913892 frames, so the listening time has to reach past that to
  // catch the wrap from the sting to A's pickup.
  const auto heard = Hear(22);
  EXPECT_EQ(heard[2 * (4 * kSectionFrames - 1)], Level(kSting));
  EXPECT_EQ(heard[2 * 4 * kSectionFrames], Level(kA + kPickup));
}

TEST_F(AdaptiveMusic, TheAuditionPanelQueuesItsButtonsSectionAndShowsIt) {
  Node& status = Node::Create("status");
  const auto text = status.Add<Text>();
  status.Add<MusicStatusText>(music);
  Node& button = Node::Create("button");
  button.Add<Text>("C");
  const auto panel = button.Add<MusicButtonPanel>(music);
  panel->Play();
  // The panel takes the section's name from the button's own text, here "C". A frame must pass
  // before the status text shows the change.
  panel->GoToSection(button);
  Frames();
  EXPECT_EQ(text->text(), "Status <b>Playing</b>\nSection: A\nQueued: C");
}

}  // namespace
}  // namespace game
