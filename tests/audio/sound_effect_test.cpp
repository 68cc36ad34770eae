/*
 * Checks the rules by which a SoundEffect accepts, limits, varies and places its plays, using pure
 * tones whose loudness and frequency can be measured in the output. The Effects fixture builds the
 * audio manager and one effect with three clips, and each test changes that effect's settings
 * before playing it. Play hands back the source it used, or an empty reference if the play was
 * refused, and the tests compare these to see which sources are reused.
 */
#include "audio/audio_manager.hpp"
#include "audio/sound_players.hpp"
#include "audio/the.hpp"
#include "driver/fixture.hpp"
#include "driver/listening.hpp"
#include "engine/sound/audio_source.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class Effects : public EngineTest {
 protected:
  Effects() {
    BuildAudioManager();
    effect.clips = {driver::MakeTone(300), driver::MakeTone(400), driver::MakeTone(500)};
    Wait(1);
  }

  SoundEffect effect;
};

// Runs on the plain engine fixture, so no audio manager has been built when these calls are made.
TEST_F(EngineTest, WithoutTheAudioServiceEverythingIsSilentAndHarmless) {
  EXPECT_FALSE(The::Sounds().uiClick.Play());
  The::Switcher().StartPuzzleMusic();
  The::Switcher().OnPanelPuzzleQuitOpen();
  The::Switcher().OnLevelWon();
  EXPECT_EQ(driver::Peak(Hear(4)), 0);
}

TEST_F(Effects, PlaysThatComeTooSoonAreDropped) {
  effect.minDelay = 0.1f;
  EXPECT_TRUE(effect.Play());
  Wait(0.05);
  EXPECT_FALSE(effect.Play());
  EXPECT_FALSE(effect.Play3D(kZero));
  // Now 0.12 s after the first play but only 0.07 s after the refused ones: a refused play does
  // not start the delay of 0.1 s afresh.
  Wait(0.07);
  EXPECT_TRUE(effect.Play());
}

TEST_F(Effects, AtItsLimitAnEffectIsRefusedOrRestartsItsOldestSound) {
  effect.maxConcurrentSounds = 2;
  effect.concurrentLimit = SoundEffect::ConcurrentLimit::DontPlay;
  const auto first = effect.Play();
  // The pauses give the two sounds different ages, so it is clear which is the oldest.
  Wait(0.1);
  const auto second = effect.Play();
  Wait(0.1);
  EXPECT_FALSE(effect.Play());

  effect.concurrentLimit = SoundEffect::ConcurrentLimit::RestartOldest;
  EXPECT_EQ(effect.Play(), first);
  EXPECT_EQ(first->position(), 0);
  // Restarting the first made it the newest, so the second is next in turn.
  EXPECT_EQ(effect.Play(), second);

  // A limit of 0 means no limit, so a third source is used.
  effect.maxConcurrentSounds = 0;
  const auto third = effect.Play();
  EXPECT_THAT(third, testing::Not(testing::AnyOf(first, second)));
  const auto other = The::Sounds().jingleWin.Play();
  effect.StopAll();
  EXPECT_FALSE(first->IsPlaying() || second->IsPlaying() || third->IsPlaying());
  EXPECT_TRUE(other->IsPlaying());
}

TEST_F(Effects, ASequenceHoldsAtItsLastClipAndStartsOverAfterSilence) {
  effect.mode = SoundEffect::Mode::SequentialAutoReset;
  std::vector<int> played;
  // Each pause follows its play. The index climbs to 2 and holds there, and the 1.1 s after the
  // fifth play let the sound run out, so the sixth starts at 0.
  for (const double pause : {0.3, 0.3, 0.3, 0.3, 1.1, 0.0}) {
    effect.Play();
    played.push_back(effect.lastIndex);
    Wait(pause);
  }
  EXPECT_THAT(played, ElementsAre(0, 1, 2, 2, 2, 0));
}

TEST_F(Effects, RandomNonLastNeverRepeatsUnlessItHasOneClip) {
  effect.mode = SoundEffect::Mode::RandomNonLast;
  for (int i = 0; i < 30; ++i) {
    const int before = effect.lastIndex;
    effect.Play();
    ASSERT_NE(effect.lastIndex, before);
  }
  // lastIndex may now point past the shortened list, and there is no other clip to change to; both
  // plays must still succeed.
  effect.clips.resize(1);
  EXPECT_TRUE(effect.Play() && effect.Play());
}

TEST_F(Effects, VolumePitchAndDelayAreHeard) {
  effect.clips.resize(1);
  effect.volume = 0.5f;
  effect.pitch = 5;
  effect.playDelayed = true;
  // Equal ends make the delay exactly 0.5 s.
  effect.playDelayedSlider = {0.5f, 0.5f};
  effect.Play(0.5f);
  EXPECT_EQ(driver::Peak(Hear(0.5)), 0);
  const auto heard = Hear(0.2);
  // The tone's own peak of 0.5, times the effect's volume of 0.5, times the 0.5 given to Play, is
  // 0.125. The pitch of 5 is heard as 3: 300 Hz becomes 900.
  EXPECT_NEAR(driver::Peak(heard), 0.125, 0.002);
  EXPECT_NEAR(driver::Frequency(heard), 900, 10);
}

TEST_F(Effects, AnIdleSourceIsReusedByItsOwnKindOfPlay) {
  const auto flat = effect.Play();
  Wait(1.1);
  effect.looping = true;
  const auto far = effect.Play3D({0, 0, 600});
  EXPECT_NE(far, flat);
  EXPECT_EQ(driver::Peak(Hear(1.1)), 0);
  EXPECT_FALSE(far->IsPlaying()) << "plays in space never loop";
  EXPECT_EQ(effect.Play3D({0, 0, 600}), far);
  EXPECT_EQ(effect.Play(), flat);
  Wait(2);
  // Still at full level after two seconds, so the flat play does loop, unlike the one in space.
  EXPECT_NEAR(driver::Peak(Hear(0.1)), 0.5, 0.01);
}

TEST_F(Effects, ButtonsFeedbackAndAnimationsPlayWhatTheyAreGiven) {
  Node& node = Node::Create("button");
  const auto controller = node.Add<Btn_Controller>();
  const auto button = node.Add<Sound_Button>();
  button->customSound = true;
  button->customSfx = &effect;
  const auto feedback = node.Add<FeedbackSound>(&effect);
  const auto animation = node.Add<AnimationSound>();
  for (const Action& play :
       std::vector<Action>{[&] { controller->action(); }, [&] { feedback->Play(); }, [&] { animation->Sfx(&effect); },
                           [&] { animation->PlaySoundEffect(&effect); }, [&] { animation->Sfx3D(&effect); },
                           [&] { animation->PlaySoundEffect3D(&effect); }}) {
    play();
    EXPECT_GT(driver::Peak(Hear(0.2)), 0.1f);
    // Lets the tone end, so the next way of playing is measured on its own.
    Hear(1);
  }
  // Out of earshot, the plays in space are placed where the node is.
  node.SetPosition({0, 0, 600});
  for (const Action& play :
       std::vector<Action>{[&] { animation->Sfx3D(&effect); }, [&] { animation->PlaySoundEffect3D(&effect); },
                           [&] { animation->Sfx(nullptr); }, [&] { animation->PlaySoundEffect(nullptr); }}) {
    play();
    EXPECT_EQ(driver::Peak(Hear(0.2)), 0);
    Hear(1);
  }
}

}  // namespace
}  // namespace game
