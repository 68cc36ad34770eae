#include "audio/music/music_switcher.hpp"

#include "audio/audio_manager.hpp"
#include "audio/music/dynamic_music_system.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/random.hpp"
#include "engine/services/services.hpp"
#include "engine/sound/mixer.hpp"

namespace game {
namespace {

constexpr char kMainThemeVolume[] = "MainThemeVol";
constexpr char kPuzzleThemeVolume[] = "PuzzleThemeVol";
constexpr char kAmbienceVolume[] = "MainAmbVol";
constexpr char kMusicVolume[] = "MusicVol";
constexpr char kMusicPitch[] = "MusicPitch";
constexpr char kOverlayCutoff[] = "MusicCutoffFreq";
constexpr char kVipCutoff[] = "VipMuffleFreq";

constexpr char kAfterPaidSection[] = "P1";
constexpr char kAfterRestartSection[] = "SP1";
constexpr char kVictorySection[] = "Victory";

constexpr float kThemeInSeconds = 1.5f;
constexpr float kThemeOutSeconds = 2.5f;
constexpr float kAmbienceInSeconds = 5.5f;
constexpr float kAmbienceOutSeconds = 1.5f;
constexpr float kTransitionInSeconds = 0.75f;
constexpr float kTransitionOutSeconds = 1.25f;
constexpr float kDialogDownSeconds = 2;
constexpr float kDialogUpSeconds = 0.5f;
constexpr float kQuitPitchDownSeconds = 1.25f;
constexpr float kQuitPitchUpSeconds = 0.05f;
constexpr float kMuffleSeconds = 0.5f;
constexpr float kVictoryDelay = 3;

// Every move of the mixer carries a tag, and first kills the moves tagged with the one it undoes, whose completions
// then never come. The pitch going up and the curtain's fade share a tag: a curtain that lifts stops the tape starting
// again, and a tape stop ends the curtain's fade. Volume and curtain moves leave each other alone.
struct MoveKind {
  std::string_view tag;
  std::string_view kills;

  Tween Tag(const Tween& move) const {
    tween::KillId(kills);
    return move.Id(std::string(tag));
  }
};

constexpr std::string_view kPuzzleThemeTag = "music: puzzle theme in";
constexpr std::string_view kLocationThemeTag = "music: location theme in";
constexpr std::string_view kPitchDownTag = "music: pitch down";
constexpr std::string_view kPitchUpOrTransitionInTag = "music: pitch up, transition in";
constexpr std::string_view kTransitionOutTag = "music: transition out";
constexpr std::string_view kVolumeDownTag = "music: volume down";
constexpr std::string_view kVolumeUpTag = "music: volume up";

constexpr MoveKind kPuzzleThemeIn{kPuzzleThemeTag, kLocationThemeTag};
constexpr MoveKind kLocationThemeIn{kLocationThemeTag, kPuzzleThemeTag};
constexpr MoveKind kPitchDown{kPitchDownTag, kPitchUpOrTransitionInTag};
constexpr MoveKind kPitchUp{kPitchUpOrTransitionInTag, kPitchDownTag};
constexpr MoveKind kTransitionIn{kPitchUpOrTransitionInTag, kTransitionOutTag};
constexpr MoveKind kTransitionOut{kTransitionOutTag, kPitchUpOrTransitionInTag};
constexpr MoveKind kVolumeDown{kVolumeDownTag, kVolumeUpTag};
constexpr MoveKind kVolumeUp{kVolumeUpTag, kVolumeDownTag};

template <class Item>
const Item& GetRandomItem(const std::vector<Item>& list) {
  return list.at(rng::Index(list));
}

}  // namespace

// After the frame's moves, so that with the music off the puzzle theme stays silent whatever they do. Switching it on
// ends the puzzle theme's moves under way, which would otherwise pull it back from where the switch put it.
void MusicSwitcher::FollowMusicVolume(float finalMusicVolume) {
  if (finalMusicVolume == 0) {
    services().mixer.SetParameter(kPuzzleThemeVolume, kSilentDecibels);
  } else if (finalMusicVolume == 1 && _lastMusicVolume != 1) {
    for (const Tween& move : std::exchange(_puzzleThemeMoves, {})) move.Kill();
    services().mixer.SetParameter(kPuzzleThemeVolume, 0);
  }
  _lastMusicVolume = finalMusicVolume;
}

void MusicSwitcher::OnSceneLoaded() {
  ++_scenesLoaded;
  fromTableFull = false;
  _onMap = false;
  _victory.Kill();
}

void MusicSwitcher::StartLocationMusic() {
  _onMap = true;
  kLocationThemeIn.Tag(Move(kMainThemeVolume, 0, kThemeInSeconds));
  MovePuzzleTheme(kLocationThemeIn.Tag(Move(kPuzzleThemeVolume, kSilentDecibels, kThemeOutSeconds)));
  kLocationThemeIn.Tag(Move(kAmbienceVolume, 0, kAmbienceInSeconds));
  PuzzleMusicStop();
  if (AudioManager::Instance) AudioManager::Instance->ResumeLocationMusic();
}

void MusicSwitcher::StartPuzzleMusic() {
  _onMap = false;
  kPuzzleThemeIn.Tag(Move(kMainThemeVolume, kSilentDecibels, kThemeOutSeconds));
  MovePuzzleTheme(kPuzzleThemeIn.Tag(Move(kPuzzleThemeVolume, 0, kThemeInSeconds)));
  kPuzzleThemeIn.Tag(Move(kAmbienceVolume, kSilentDecibels, kAmbienceOutSeconds));
  if (heartWasLostAfterRestart) return StartRestartThemeAnQueueRandom();
  StartRandomMusicSection();
}

void MusicSwitcher::StartRestartThemeAnQueueRandom() {
  ForceGoToSection(kAfterRestartSection);
  QueueRandomAfterRestart();
  heartWasLostAfterRestart = false;
}

void MusicSwitcher::StartRandomMusicSection() {
  if (!MusicSystem) return;
  ForceGoToSection(GetRandomItem(sectionsListForStart));
  GetRandomPlaylistAndApplyIt();
}

void MusicSwitcher::PuzzleMusicStop() {
  _victory.Kill();
  if (MusicSystem) MusicSystem->StopPlaybackAllTracksImmediate();
  ClearQueue();
}

void MusicSwitcher::StopAndFadeOut() {
  if (MusicSystem) MusicSystem->StopPlaybackAllTracks();
}

void MusicSwitcher::ForceGoToSection(const std::string& section) {
  PuzzleMusicStop();
  // The level's panels close, and ask for its music back, after the map's has begun.
  if (MusicSystem && !_onMap) MusicSystem->StartPlaybackAllTracks(section);
}

void MusicSwitcher::ForceGoToSectionOnceAfterPaid() {
  ForceGoToSection(kAfterPaidSection);
  QueueRandomAfterPaid();
}

void MusicSwitcher::OnLevelWon() {
  StopAndFadeOut();
  _victory.Kill();
  _victory = After(kVictoryDelay, [this] { ForceGoToSection(kVictorySection); });
}

void MusicSwitcher::TransitionIn() { kTransitionIn.Tag(Move(kMusicVolume, kSilentDecibels, kTransitionInSeconds)); }

void MusicSwitcher::TransitionOut() { kTransitionOut.Tag(Move(kMusicVolume, kNormalDecibels, kTransitionOutSeconds)); }

void MusicSwitcher::MusicVolumeAdjustDown(float decibels, float seconds) {
  kVolumeDown.Tag(Move(kMusicVolume, decibels, seconds));
}

void MusicSwitcher::MusicVolumeAdjustUp(float decibels, float seconds) {
  kVolumeUp.Tag(Move(kMusicVolume, decibels, seconds));
}

void MusicSwitcher::MusicPause(float seconds) { PitchDown(seconds); }

void MusicSwitcher::MusicResume(float seconds) { PitchUp(seconds); }

void MusicSwitcher::UiOverlayMuffle(float hertz) { Move(kOverlayCutoff, hertz, kMuffleSeconds); }

void MusicSwitcher::UiOverlayUnmuffle() { UiOverlayMuffle(LowPass::kOpenHertz); }

void MusicSwitcher::VipMuffle(float hertz) { Move(kVipCutoff, hertz, kMuffleSeconds); }

void MusicSwitcher::VipUnmuffle() { VipMuffle(LowPass::kOpenHertz); }

// The music runs down while the player makes up their mind, and halts once it has. Closed sooner, the slowing is
// ended before it halts anything; either way the tape starting again begins a new section.
void MusicSwitcher::OnPanelPuzzleQuitOpen() {
  MusicVolumeAdjustDown(kSilentDecibels, kDialogDownSeconds);
  PitchDown(kQuitPitchDownSeconds).OnComplete(this, [this] { PuzzleMusicStop(); });
}

// The belt-full panel under the dialog keeps the music low. A dialog closed by leaving the level leaves the new scene's
// music as that scene began it.
void MusicSwitcher::OnPanelPuzzleQuitClose() {
  PitchUp(kQuitPitchUpSeconds).OnComplete(this, [this, scene = _scenesLoaded] {
    if (scene == _scenesLoaded) StartRandomMusicSection();
  });
  if (!fromTableFull) MusicVolumeAdjustUp(kNormalDecibels, kDialogUpSeconds);
}

void MusicSwitcher::OnPanelFullOpen() {
  MusicVolumeAdjustDown(kSilentDecibels, kDialogDownSeconds);
  fromTableFull = true;
}

void MusicSwitcher::OnPanelFullPay() { MusicVolumeAdjustUp(kNormalDecibels, kDialogUpSeconds); }

void MusicSwitcher::GetRandomPlaylistAndApplyIt() {
  ClearQueue();
  if (musicPlaylists.empty()) return;
  const Playlist& playlist = GetRandomItem(musicPlaylists);
  currentPlaylist = playlist.name;
  for (const std::string& section : playlist.sectionName) MusicSystem->QueueSectionAllTracks(section);
}

void MusicSwitcher::QueueRandom(bool generateQueue, const std::vector<std::string>& sections) {
  if (!MusicSystem || _onMap) return;
  if (generateQueue) return GetRandomPlaylistAndApplyIt();
  MusicSystem->GoToSectionAllTracks(GetRandomItem(sections));
}

void MusicSwitcher::ClearQueue() {
  if (MusicSystem) MusicSystem->ClearSectionQueueAllTracks();
  currentPlaylist.clear();
}

void MusicSwitcher::MovePuzzleTheme(const Tween& move) {
  std::erase_if(_puzzleThemeMoves, [](const Tween& earlier) { return !earlier.IsRunning(); });
  _puzzleThemeMoves.push_back(move);
}

Tween MusicSwitcher::PitchDown(float seconds) { return kPitchDown.Tag(Move(kMusicPitch, 0, seconds)); }

Tween MusicSwitcher::PitchUp(float seconds) { return kPitchUp.Tag(Move(kMusicPitch, 1, seconds)); }

Tween MusicSwitcher::Move(std::string_view parameter, float to, float seconds) {
  if (!MusicSystem) return {};
  return tween::To(
      this, [parameter] { return services().mixer.Parameter(parameter); },
      [parameter](float value) { services().mixer.SetParameter(parameter, value); }, to, seconds);
}

}  // namespace game
