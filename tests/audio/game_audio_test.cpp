/*
 * Boots the game's real scenes and judges the music, effects and haptics by what comes out: sound
 * captured through Listen, Hear and TakeHeard, sources found playing by clip name, and the mixer's
 * parameters. The music switcher and the scene system are also called directly where a test needs
 * an exact moment. Several tests begin with PlayALevelToMusicAlone, so that a silent or loud
 * capture can be put down to the music.
 */
#include "audio/audio_manager.hpp"
#include "audio/music/dynamic_music_system.hpp"
#include "audio/music/muffle.hpp"
#include "audio/the.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/data/user_settings.hpp"
#include "core/game.hpp"
#include "driver/decorating.hpp"
#include "driver/listening.hpp"
#include "economy/economy_fixture.hpp"
#include "engine/sound/audio_source.hpp"
#include "meta/diorama/location_data.hpp"

namespace game {
namespace {

using namespace driver;

class GameAudio : public EconomyTest {
 protected:
  // With the effects off, so that all that is heard is music.
  void PlayALevelToMusicAlone() {
    // The stored value is inverted: 1 means the effects are off.
    Preferences().SetInt("sounds_setting", 1);
    Own(5000, 5);
    BootAtLevel(kCostlyLevel);
    WaitForBoard();
  }
  static std::string Section() {
    // CurrentSection is read only while the track plays, so an empty name means that the level's
    // music has stopped.
    const MusicTrack& track = *The::Switcher().MusicSystem->GetTrack(0);
    return track.IsPlaying() ? track.CurrentSection()->name : "";
  }
  static Ref<AudioSource> Playing(const std::string& clip) {
    for (const auto source : FindAll<AudioSource>()) {
      if (source->IsPlaying() && source->clip.name() == clip) return source;
    }
    return {};
  }
  void ExpectMusic() {
    // Two seconds let fades and the pitch settle. The pitch must then be exactly 1, so a tape stop
    // that was only partly undone fails here even if music is audible.
    Wait(2);
    EXPECT_GT(Rms(Hear(2)), 0.02f);
    EXPECT_EQ(AudioMixer().Parameter("MusicPitch"), 1);
    Listen(false);
  }
  static IUserSettingsModel& Switches() { return Game::Instance()->UserSettingsModel(); }
};

TEST_F(GameAudio, WithBothSwitchesOffNothingIsHeardFromTheFirstFrameUntilOneIsTurnedOn) {
  Preferences().SetInt("sounds_setting", 1);
  Preferences().SetInt("music_setting", 1);
  SetLevel(kCostlyLevel);
  // Listening starts before the boot, so a single stray sample in the very first frames would
  // break the peak of 0 below.
  Listen();
  Boot();
  WaitForHome(*this);
  Wait(18);
  Tap("play");
  WaitForBoard();
  TakeUnmatched(1);
  EXPECT_EQ(Peak(TakeHeard()), 0);

  // The effects come on first and alone, so what is heard after this tap cannot be music.
  Switches().SetupSounds(true);
  TakeUnmatched(1);
  EXPECT_GT(Peak(TakeHeard()), 0.05f);
  Switches().SetupMusic(true);
  ExpectMusic();
}

TEST_F(GameAudio, TheMapPlaysItsLocationAndALevelItsOwnTheme) {
  SetLevel(kCostlyLevel);
  Boot();
  WaitForHome(*this);
  ExpectMusic();
  EXPECT_TRUE(Playing("ambience/park"));
  EXPECT_EQ(Section(), "");

  // No frame passes between the two readings, so an equal position shows that asking for the
  // location already playing does not restart its theme.
  const std::int64_t reached = Playing("music/park")->position();
  AudioManager::Instance->MusicStart(*FindLocation("PARK"));
  EXPECT_EQ(Playing("music/park")->position(), reached);
  AudioManager::Instance->MusicStart(*FindLocation("FARM"));
  EXPECT_TRUE(Playing("music/farm") && Playing("ambience/farm"));
  EXPECT_FALSE(Playing("music/park") || Playing("ambience/park"));

  Tap("play");
  WaitForBoard();
  ExpectMusic();
  EXPECT_THAT(The::Switcher().sectionsListForStart, testing::Contains(Section()));
  EXPECT_EQ(AudioMixer().Parameter("MainThemeVol"), MusicSwitcher::kSilentDecibels);
  EXPECT_FALSE(Playing("ambience/farm"));
}

TEST_F(GameAudio, ASceneLoadStopsLoopsAndFreesOtherSoundsOnceTheyEnd) {
  BootAtLevel(kCostlyLevel);
  // A copy, so looping is not switched on for the shared click effect.
  SoundEffect hum = The::Sounds().uiClick;
  hum.looping = true;
  const auto loop = hum.Play();
  const auto jingle = The::Sounds().jingleWin.Play();
  Game::Instance()->ScenesSystem().LoadScene(game::Scene::Menu);
  Wait(1);
  EXPECT_FALSE(loop);
  EXPECT_TRUE(jingle->IsPlaying());
  Wait(3);
  EXPECT_FALSE(jingle);
}

TEST_F(GameAudio, TheQuitDialogStopsTheTapeAndClosingItStartsTheMusicAgain) {
  PlayALevelToMusicAlone();
  The::Switcher().ForceGoToSection("Victory");
  const float atSpeed = Brightness(Hear(1));
  // Both recordings start from the same section, so the drop in brightness comes from the slowing
  // and not from a different passage.
  The::Switcher().ForceGoToSection("Victory");
  Node& tapeStop = Node::Create("tape_stop");
  tapeStop.Add<TapeStopEffect>();
  Wait(0.5);
  EXPECT_LT(Brightness(Hear(0.5)), atSpeed / 2);
  tapeStop.SetActive(false);
  ExpectMusic();

  OpenQuitDialog();
  // Just past the 1.25 s that the dialog takes to bring the pitch to 0.
  Wait(1.3);
  EXPECT_EQ(Peak(Hear(0.5)), 0);
  EXPECT_EQ(Section(), "");
  Tap("close");
  ExpectMusic();
}

TEST_F(GameAudio, AnOverlayMufflesTheMusicUntilItCloses) {
  PlayALevelToMusicAlone();
  const auto brightness = [this] {
    Wait(1);
    // Jumping to one section before each recording makes the three readings comparable.
    The::Switcher().ForceGoToSection("Victory");
    return Brightness(Hear(3));
  };
  const float open = brightness();
  Tap("menu");
  Tap("settings");
  EXPECT_LT(brightness(), 0.7f * open);
  Tap("close");
  EXPECT_NEAR(brightness(), open, 0.02f * open);
}

TEST_F(GameAudio, AFullBeltSilencesTheMusicAndPayingOrRestartingBringsItsOwnSection) {
  PlayALevelToMusicAlone();
  LoseStage();
  Wait(2);
  EXPECT_EQ(Peak(Hear(0.5)), 0);
  // Looking at the way out and turning back leaves it silent.
  Tap("close");
  Tap("close");
  WaitForButton("play_on");
  EXPECT_EQ(Peak(Hear(1)), 0);
  Tap("play_on");
  ExpectMusic();
  // The section's name tells the two ways back apart: paying goes on with P1, a restart begins at
  // SP1.
  EXPECT_EQ(Section(), "P1");

  LoseStage();
  Tap("close");
  Tap("restart");
  WaitForReload();
  ExpectMusic();
  EXPECT_EQ(Section(), "SP1");
}

TEST_F(GameAudio, VictoryFollowsAWinAndNeverFollowsThePlayerHome) {
  PlayALevelToMusicAlone();
  WinLevel();
  RunUntil([] { return Section() == "Victory"; }, 5);

  // The win is announced right before the scene is left, so a Victory still waiting its turn would
  // show up within the five seconds.
  The::Switcher().OnLevelWon();
  The::Switcher().fromTableFull = true;
  Game::Instance()->ScenesSystem().LoadScene(game::Scene::Menu);
  EXPECT_FALSE(Within(5, [] { return !Section().empty(); }));
  EXPECT_FALSE(The::Switcher().fromTableFull);
  ExpectMusic();
}

TEST_F(GameAudio, ButtonsAndTilesEachFollowTheirOwnHapticsSwitch) {
  PlayALevelToMusicAlone();
  // The two switches are kept opposite, so a pulse that follows the wrong one fails in both
  // passes.
  for (const bool buttons : {true, false}) {
    Switches().SetupButtonsVibration(buttons);
    Switches().SetupPuzzleVibration(!buttons);
    device.hapticPulses = 0;
    TakeUnmatched(1);
    // Reads and clears the count, so the next check sees the menu tap alone. The taps that close
    // the menu again are wiped at the top of the next pass.
    EXPECT_EQ(std::exchange(device.hapticPulses, 0), buttons ? 0 : 1);
    Tap("menu");
    EXPECT_EQ(device.hapticPulses, buttons ? 1 : 0);
    Tap("settings");
    Tap("close");
  }
}

}  // namespace
}  // namespace game
