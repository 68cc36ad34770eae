// The music's moves of the mixer, read after every frame of the real scenes.
#include <cmath>
#include <map>
#include <ostream>

#include "audio/music/dynamic_music_system.hpp"
#include "audio/music/muffle.hpp"
#include "audio/sound_players.hpp"
#include "audio/the.hpp"
#include "core/data/user_settings.hpp"
#include "driver/decorating.hpp"
#include "economy/economy_fixture.hpp"
#include "economy/fail/panel_puzzle_quit.hpp"
#include "engine/sound/audio_source.hpp"
#include "engine/sound/mixer.hpp"
#include "engine/widgets/pointer.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Recorded after every frame. A name outside this list gives an empty entry when looked up in what
// TakeMoves returns, but throws in TakeSeries.
constexpr std::array kParameters{"MainThemeVol", "PuzzleThemeVol", "MainAmbVol", "MusicVol", "MusicPitch"};
constexpr float kSilent = MusicSwitcher::kSilentDecibels;
constexpr float kNormal = MusicSwitcher::kNormalDecibels;
constexpr int kFramesASecond = 60;

// A run of frames in which the parameter changed every frame, the same way and by less each frame, as a move eases
// out. A larger step starts another move.
struct MixerMove {
  float from = 0;
  float to = 0;
  // Counts changes, not samples: values 0, -5, -8 make a move of 2 frames.
  int frames = 0;
};

void PrintTo(const MixerMove& move, std::ostream* out) {
  *out << move.from << " to " << move.to << " in " << move.frames << " frames";
}

// One frame of slack either way: for 2.5 s, which is 150 frames, 149 to 151 pass.
MATCHER_P2(GoesTo, target, seconds,
           "goes to " + testing::PrintToString(target) + " in " + testing::PrintToString(seconds) + " s") {
  return std::abs(arg.to - target) < 0.001f && std::abs(arg.frames - seconds * kFramesASecond) <= 1;
}

// Killed on its way: it stops short, and sooner than it would have arrived.
MATCHER_P2(StopsShortOf, target, seconds, "stops short of " + testing::PrintToString(target)) {
  // Both halves must hold. For a move of 1.5 s, 90 frames, it has to end more than 0.01 away from
  // the target and after fewer than 89 frames.
  return std::abs(arg.to - target) > 0.01f && arg.frames < seconds * kFramesASecond - 1;
}

// What the quit dialog moves, in one frame.
struct Moment {
  bool dialogOpen = false;
  float pitch = 0;
  float volume = 0;
  std::string section;
};

// Hooks into the running of frames and keeps a series of values for each parameter, which the Take
// methods turn into moves and cut back. A test calls StartOnTheMap first, since nothing is
// recorded before it, then acts, waits for the moves to end and takes them.
class MusicMixer : public EconomyTest {
 protected:
  // On the map, with the effects off and the map's own moves over.
  void StartOnTheMap() {
    Preferences().SetInt("sounds_setting", 1);
    Own(5000, 5);
    SetLevel(kCostlyLevel);
    Boot();
    WaitForHome(*this);
    // Longer than the 5.5 s the map's ambience needs to come up. The hook is installed after this,
    // so those moves stay out of the trace.
    Wait(6);
    aroundFrame = [this](const std::function<void()>& frame) {
      // The frame runs before the parameters are read, so each sample is what that frame left
      // behind.
      frame();
      for (const char* parameter : kParameters) _trace[parameter].push_back(AudioMixer().Parameter(parameter));
      if (_quitDialog) {
        _frames.push_back({.dialogOpen = _quitDialog->node().IsActive(),
                           .pitch = AudioMixer().Parameter("MusicPitch"),
                           .volume = AudioMixer().Parameter("MusicVol"),
                           .section = Section()});
      }
    };
  }

  // From the next frame on, what the quit dialog moves, frame by frame.
  void WatchTheQuitDialog() {
    WaitForBoard();
    // Found while it is still shut, so the record includes frames from before it opens, and the
    // opening can be located in it.
    _quitDialog = FindFirst<Panel_PuzzleQuit>();
    _frames.clear();
  }
  std::vector<Moment> TakeFrames() { return std::exchange(_frames, {}); }

  // Since the last call, by parameter. The last value before them starts each one's series.
  std::map<std::string, std::vector<MixerMove>> TakeMoves() {
    std::map<std::string, std::vector<MixerMove>> moves;
    for (auto& [parameter, series] : _trace) {
      std::vector<MixerMove>& found = moves[parameter];
      // The step of the frame before, with 0 standing for no move under way.
      float last = 0;
      for (std::size_t i = 1; i < series.size(); ++i) {
        const float step = series[i] - series[i - 1];
        if (step == 0) {
          // One frame without a change ends a move; a later step in the same direction counts as a
          // new one.
          last = 0;
          continue;
        }
        // Steps of -10, -6, -3 belong to one move. A following -8 starts another, because 8 is
        // more than 3 * 1.01 + 0.0001, and so would +1, because the sign turns. The small margins
        // keep rounding in a nearly even move from splitting it.
        if (last == 0 || (step > 0) != (last > 0) || std::abs(step) > std::abs(last) * 1.01f + 1e-4f) {
          found.push_back({.from = series[i - 1]});
        }
        last = step;
        found.back().to = series[i];
        ++found.back().frames;
      }
      // The last value stays behind, so a change in the first frame after this call still has
      // something to be measured from. A series exists only once a frame has been recorded, so it
      // is never empty here.
      series = {series.back()};
    }
    return moves;
  }
  std::vector<float> TakeSeries(const std::string& parameter) {
    std::vector<float> series = _trace.at(parameter);
    // Cuts back the series of every parameter, not just the one asked for, so moves of the others
    // up to now are lost to later calls. The copy taken above still begins with the value carried
    // over from the previous take.
    TakeMoves();
    return series;
  }

  static std::string Section() {
    const MusicTrack& track = *The::Switcher().MusicSystem->GetTrack(0);
    return track.IsPlaying() ? track.CurrentSection()->name : "";
  }
  static IUserSettingsModel& Switches() { return Game::Instance()->UserSettingsModel(); }

 private:
  std::map<std::string, std::vector<float>> _trace;
  Ref<Panel_PuzzleQuit> _quitDialog;
  std::vector<Moment> _frames;
};

// How many frames after `from` the first that holds, or -1.
int FramesUntil(const std::vector<Moment>& frames, int from, const std::function<bool(const Moment&)>& holds) {
  // A `from` of -1, meaning the dialog never opened, searches from the start. The result is
  // relative: with `from` at 10, a match at index 85 gives 75.
  for (int i = std::max(from, 0); i < static_cast<int>(frames.size()); ++i) {
    if (holds(frames[i])) return i - from;
  }
  return -1;
}

// Frames taken over a spell of the quit dialog: the first at which it is open, and the first after that at which it is
// shut again, or -1.
struct DialogSpell {
  std::vector<Moment> frames;
  int opened = -1;
  int closed = -1;
};

DialogSpell SpellOfTheDialog(std::vector<Moment> frames) {
  DialogSpell spell{.frames = std::move(frames)};
  spell.opened = FramesUntil(spell.frames, 0, [](const Moment& m) { return m.dialogOpen; });
  const int shut = FramesUntil(spell.frames, spell.opened, [](const Moment& m) { return !m.dialogOpen; });
  // Turns the relative count into an index: opened at 12 and shut 150 frames later gives 162.
  // Without the check on opened, a dialog that never opened would seem to close at frame 0, as -1
  // + 1.
  if (spell.opened >= 0 && shut >= 0) spell.closed = spell.opened + shut;
  return spell;
}

// For 0.05 s, which is 3 frames, a count of 2 to 4 passes.
MATCHER_P(IsFramesOf, seconds, "within a frame of " + testing::PrintToString(seconds) + " s") {
  return std::abs(arg - seconds * kFramesASecond) <= 1;
}

TEST_F(MusicMixer, APuzzleTheQuitDialogAndTheWayBackToTheMapMoveEachParameterToItsTargetInItsTime) {
  StartOnTheMap();
  TakeMoves();
  Tap("play");
  WaitForBoard();
  // Outlasts the longest of the moves expected below, 2.5 s, so that each has arrived before it is
  // judged.
  Wait(6);
  auto moves = TakeMoves();
  EXPECT_THAT(moves["MainThemeVol"], ElementsAre(GoesTo(kSilent, 2.5f)));
  EXPECT_THAT(moves["PuzzleThemeVol"], ElementsAre(GoesTo(0.0f, 1.5f)));
  EXPECT_THAT(moves["MainAmbVol"], ElementsAre(GoesTo(kSilent, 1.5f)));
  // The curtain takes the volume down and brings it back up. The change of direction is what
  // splits the series into two moves.
  EXPECT_THAT(moves["MusicVol"], ElementsAre(GoesTo(kSilent, 0.75f), GoesTo(kNormal, 1.25f)));
  EXPECT_THAT(moves["MusicPitch"], IsEmpty());

  OpenQuitDialog();
  Wait(2.5);
  moves = TakeMoves();
  EXPECT_THAT(moves["MusicPitch"], ElementsAre(GoesTo(0.0f, 1.25f)));
  EXPECT_THAT(moves["MusicVol"], ElementsAre(GoesTo(kSilent, 2.0f)));
  EXPECT_EQ(Section(), "") << "the tape has stopped the level's music";
  Tap("close");
  Wait(2);
  moves = TakeMoves();
  EXPECT_THAT(moves["MusicPitch"], ElementsAre(GoesTo(1.0f, 0.05f)));
  EXPECT_THAT(moves["MusicVol"], ElementsAre(GoesTo(kNormal, 0.5f)));
  EXPECT_THAT(The::Switcher().sectionsListForStart, testing::Contains(Section()));

  OpenQuitDialog();
  Tap("exit");
  WaitForHome(*this);
  Wait(6);
  moves = TakeMoves();
  // Leaving straight away does not shorten the tape stop: the pitch still takes its full 1.25 s to
  // 0, and is then put back to 1 for the map.
  EXPECT_THAT(moves["MusicPitch"], ElementsAre(GoesTo(0.0f, 1.25f), GoesTo(1.0f, 0.05f)));
  // The map's load and then its curtain each bring the location theme in; the second starts over from where the
  // first had got to.
  EXPECT_THAT(moves["MainThemeVol"], ElementsAre(StopsShortOf(0.0f, 1.5f), GoesTo(0.0f, 1.5f)));
  EXPECT_THAT(moves["PuzzleThemeVol"], ElementsAre(StopsShortOf(kSilent, 2.5f), GoesTo(kSilent, 2.5f)));
  EXPECT_THAT(moves["MainAmbVol"], ElementsAre(StopsShortOf(0.0f, 5.5f), GoesTo(0.0f, 5.5f)));
  // Calling back() on an empty list is undefined, so the test stops here if the volume never
  // moved. Just the final move is held to a target and a time.
  ASSERT_FALSE(moves["MusicVol"].empty());
  EXPECT_THAT(moves["MusicVol"].back(), GoesTo(kNormal, 1.25f));
  EXPECT_EQ(Section(), "");
}

// The start list is narrowed to one section other than the one playing, so that a new section shows by its name.
TEST_F(MusicMixer, TheQuitDialogHaltsTheMusicAndClosingItBringsANewSectionBackInThreeFrames) {
  StartOnTheMap();
  Tap("play");
  WatchTheQuitDialog();
  Wait(6);
  std::vector<std::string> others = The::Switcher().sectionsListForStart;
  std::erase(others, Section());
  ASSERT_FALSE(others.empty());
  ASSERT_FALSE(Section().empty());
  const std::string next = others.front();
  The::Switcher().sectionsListForStart = {next};
  // Exact comparison of floats works because a finished move lands on its target value itself, not
  // near it.
  const auto pitchAt = [](float pitch) { return [pitch](const Moment& m) { return m.pitch == pitch; }; };
  const auto volumeAt = [](float volume) { return [volume](const Moment& m) { return m.volume == volume; }; };
  const auto stopped = [](const Moment& m) { return m.section.empty(); };
  const auto playing = [next](const Moment& m) { return m.section == next; };

  {
    SCOPED_TRACE("left open past the halt");
    OpenQuitDialog();
    Wait(2.5);
    Tap("close");
    // Gives the 0.5 s return of the volume time to finish before the frames are taken.
    Wait(1);
    const auto [frames, opened, closed] = SpellOfTheDialog(TakeFrames());
    ASSERT_GE(opened, 0);
    ASSERT_GT(closed, opened);
    EXPECT_THAT(FramesUntil(frames, opened, pitchAt(0)), IsFramesOf(1.25f));
    EXPECT_EQ(FramesUntil(frames, opened, stopped), FramesUntil(frames, opened, pitchAt(0)))
        << "the music stops as the pitch reaches 0, and not before";
    EXPECT_THAT(FramesUntil(frames, opened, volumeAt(kSilent)), IsFramesOf(2.0f));
    EXPECT_THAT(FramesUntil(frames, closed, pitchAt(1)), IsFramesOf(0.05f));
    EXPECT_EQ(FramesUntil(frames, closed, playing), FramesUntil(frames, closed, pitchAt(1)))
        << "the new section starts as the pitch reaches 1";
    EXPECT_THAT(FramesUntil(frames, closed, volumeAt(kNormal)), IsFramesOf(0.5f));
  }
  {
    SCOPED_TRACE("closed within a second");
    The::Switcher().sectionsListForStart = {others.back() == next ? Section() : others.back()};
    const std::string again = The::Switcher().sectionsListForStart.front();
    // Were the two names the same, the section would match from the first frame after closing, and
    // the check on when it starts would mean nothing.
    ASSERT_NE(again, next);
    Tap("menu");
    Wait(0.5);
    Tap("quit");
    // Well under the 1.25 s that the pitch needs to reach 0, so the dialog is closed while the
    // tape is still slowing.
    Wait(0.5);
    Tap("close");
    Wait(1);
    const auto [frames, opened, closed] = SpellOfTheDialog(TakeFrames());
    ASSERT_GE(opened, 0);
    ASSERT_GT(closed, opened);
    ASSERT_LT(closed - opened, kFramesASecond);
    // An empty section in any frame would mean the music had halted. Even though it never does
    // here, closing still switches to the new section, and in the same frame in which the pitch is
    // back at 1.
    EXPECT_EQ(FramesUntil(frames, 0, stopped), -1) << "the slowing was ended before it halted the music";
    EXPECT_GT(frames[closed].pitch, 0);
    EXPECT_THAT(FramesUntil(frames, closed, pitchAt(1)), IsFramesOf(0.05f));
    EXPECT_EQ(FramesUntil(frames, closed, [&again](const Moment& m) { return m.section == again; }),
              FramesUntil(frames, closed, pitchAt(1)));
    EXPECT_THAT(FramesUntil(frames, closed, volumeAt(kNormal)), IsFramesOf(0.5f));
  }
}

TEST_F(MusicMixer, WithTheMusicOffThePuzzleThemeIsSilentEveryFrameUntilTheSwitchPutsItAtZero) {
  Preferences().SetInt("music_setting", 1);
  StartOnTheMap();
  Tap("play");
  RunUntil([this] { return Scene() == "Puzzle"; });
  Wait(0.5);
  EXPECT_THAT(TakeSeries("PuzzleThemeVol"), testing::Each(kSilent));

  // Halfway through the puzzle theme's move, which the switch ends.
  Switches().SetupMusic(true);
  Wait(3);
  std::vector<float> series = TakeSeries("PuzzleThemeVol");
  // Drops the value carried over from the previous take, which dates from before the switch was
  // turned. What remains must be at the target in every frame, so a gradual move would fail.
  series.erase(series.begin());
  EXPECT_THAT(series, testing::Each(0.0f));

  Switches().SetupMusic(false);
  OpenQuitDialog();
  Tap("exit");
  WaitForHome(*this);
  Wait(3);
  series = TakeSeries("PuzzleThemeVol");
  series.erase(series.begin());
  EXPECT_THAT(series, testing::Each(kSilent));
}

using Call = std::function<void(MusicSwitcher&)>;

// The second move starts while the first is under way.
struct Overlap {
  const char* name;
  // Sets up what the first move undoes, if anything.
  Call before;
  Call first;
  Call second;
  // The parameter that the first call moves. The second call may move it as well, so only the
  // earliest move found in it is judged.
  const char* parameter;
  float firstTarget;
  float firstSeconds;
  // True if the first move must be cut off by the second call, false if it must still arrive at
  // its target on time.
  bool kills;
};

TEST_F(MusicMixer, AMoveKillsTheMovesOfTheTagItUndoesAndNoOther) {
  const Call puzzleTheme = [](MusicSwitcher& m) { m.StartPuzzleMusic(); };
  const Call locationTheme = [](MusicSwitcher& m) { m.StartLocationMusic(); };
  const Call transitionIn = [](MusicSwitcher& m) { m.TransitionIn(); };
  const Call transitionOut = [](MusicSwitcher& m) { m.TransitionOut(); };
  // The pause and resume calls act on MusicPitch, the transitions and volume calls on MusicVol,
  // and the two themes on the theme and ambience volumes.
  const Call pause = [](MusicSwitcher& m) { m.MusicPause(1.25f); };
  const Call resume = [](MusicSwitcher& m) { m.MusicResume(0.25f); };
  const Call volumeDown = [](MusicSwitcher& m) { m.MusicVolumeAdjustDown(kSilent, 2); };
  const Call volumeUp = [](MusicSwitcher& m) { m.MusicVolumeAdjustUp(kNormal, 0.5f); };
  const std::vector<Overlap> overlaps{
      {"the location theme ends the puzzle theme's", locationTheme, puzzleTheme, locationTheme, "MainThemeVol", kSilent,
       2.5f, true},
      {"the location theme ends the puzzle theme's coming up", locationTheme, puzzleTheme, locationTheme,
       "PuzzleThemeVol", 0, 1.5f, true},
      {"the puzzle theme ends its own fading out",
       {},
       locationTheme,
       puzzleTheme,
       "PuzzleThemeVol",
       kSilent,
       2.5f,
       true},
      {"a transition out ends a transition in", {}, transitionIn, transitionOut, "MusicVol", kSilent, 0.75f, true},
      {"a tape stop ends a transition in", {}, transitionIn, pause, "MusicVol", kSilent, 0.75f, true},
      {"a volume up ends a volume down", {}, volumeDown, volumeUp, "MusicVol", kSilent, 2, true},
      {"the tape starting ends the tape stop", {}, pause, resume, "MusicPitch", 0, 1.25f, true},
      {"a transition in leaves the tape stop alone", {}, pause, transitionIn, "MusicPitch", 0, 1.25f, false},
      {"the tape starting leaves a transition in alone", {}, transitionIn, resume, "MusicVol", kSilent, 0.75f, false},
  };
  StartOnTheMap();
  Tap("play");
  WaitForBoard();
  Wait(3);
  for (const Overlap& overlap : overlaps) {
    SCOPED_TRACE(overlap.name);
    if (overlap.before) {
      overlap.before(The::Switcher());
      // Lets the preparing move end. Starting the location theme first matters because the puzzle
      // theme is already up, and starting it again from there would change nothing that could be
      // seen.
      Wait(6);
    }
    // Clears what the preparation recorded, so that front() below is the first call's move.
    TakeMoves();
    overlap.first(The::Switcher());
    // About 18 frames, less than half of the shortest first move in the table, 0.75 s or 45
    // frames, so the second call lands in the middle of each.
    Wait(0.3);
    overlap.second(The::Switcher());
    Wait(3);
    const std::vector<MixerMove> moves = TakeMoves()[overlap.parameter];
    ASSERT_FALSE(moves.empty());
    if (overlap.kills) {
      EXPECT_THAT(moves.front(), StopsShortOf(overlap.firstTarget, overlap.firstSeconds));
    } else {
      EXPECT_THAT(moves.front(), GoesTo(overlap.firstTarget, overlap.firstSeconds));
    }
    // Puts pitch, volume and themes back for the next entry. TakeMoves sees changes only, so a
    // parameter left at its target by one entry would show no move in the next.
    The::Switcher().MusicResume(0.05f);
    The::Switcher().TransitionOut();
    The::Switcher().StartPuzzleMusic();
    Wait(3);
  }
}

TEST_F(MusicMixer, ACurtainLiftingWhileTheTapeStartsAgainLeavesThePitchWhereItIsAndTheMusicStopped) {
  StartOnTheMap();
  Tap("play");
  WaitForBoard();
  OpenQuitDialog();
  Wait(2);
  Tap("close");
  // The pitch is back at 1 within about 3 frames, so the test stops at the first frame above 0 to
  // catch it on the way.
  RunUntil([this] { return AudioMixer().Parameter("MusicPitch") > 0; });
  TakeMoves();
  The::Switcher().TransitionOut();
  Wait(2);
  // An empty list means the pitch did not change in a single frame after the transition. As the
  // new section starts when the pitch reaches 1, the music stays stopped too.
  EXPECT_THAT(TakeMoves()["MusicPitch"], IsEmpty());
  const float pitch = AudioMixer().Parameter("MusicPitch");
  EXPECT_GT(pitch, 0);
  EXPECT_LT(pitch, 1);
  EXPECT_EQ(Section(), "");
}

TEST_F(MusicMixer, TheSoundComponentsSitWhereTheGameUsesThem) {
  StartOnTheMap();
  Tap("play");
  WaitForBoard();
  // The quit dialog moves the music through its own calls.
  EXPECT_THAT(FindAll<TapeStopEffect>(), IsEmpty());

  const Refs<Sound_Button> clicks = FindAll<Sound_Button>();
  // The skip button uses the plain click, while the lock must point at the shared perkLockClick
  // effect itself; an equal copy would not be counted.
  const auto skips = std::ranges::count_if(clicks, [](const Ref<Sound_Button>& click) {
    return click->node().name == "skip_stage" && click->simple_click && click->node().Get<Button>();
  });
  EXPECT_GT(skips, 0);
  const auto locks = std::ranges::count_if(clicks, [](const Ref<Sound_Button>& click) {
    return click->node().name == "backpack_lock" && click->customSound &&
           click->customSfx == &The::Sounds().perkLockClick && click->node().Get<Btn_Controller>();
  });
  EXPECT_EQ(locks, 1);

  // Each is heard through its component.
  const auto heard = [](const SoundEffect& effect) {
    // Goes by the name of the effect's first clip, so a play that picked another clip would not be
    // recognised.
    return std::ranges::any_of(FindAll<AudioSource>(), [&effect](const Ref<AudioSource>& source) {
      return source->IsPlaying() && source->clip.name() == effect.clips.front().name();
    });
  };
  // Gives clicks from the earlier taps time to end, so that they are not mistaken for the lock's
  // sound.
  Wait(1);
  const auto lock = *std::ranges::find_if(clicks, [](const Ref<Sound_Button>& c) { return c->customSound; });
  // It is shown only while the backpack is frozen.
  lock->node().SetActive(true);
  lock->node().Get<Btn_Controller>()->action();
  EXPECT_TRUE(heard(The::Sounds().perkLockClick));
  lock->node().SetActive(false);
  Node& canvas = *FindFirst<Panel_PuzzleQuit>()->node().parent();
  theme::BareButton(canvas, "plain", place::Centre({300, 300}), theme::Behaviour::Plain);
  Wait(1);
  // Without silence beforehand, the check after the tap could be met by a click that was already
  // sounding.
  ASSERT_FALSE(heard(The::Sounds().uiClick));
  Tap("plain");
  EXPECT_TRUE(heard(The::Sounds().uiClick));
}

}  // namespace
}  // namespace game
