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

// A move of the mixer first kills its opposite, whose completion then never comes.
struct MoveKind {
  const char* id;
  const char* opposite;

  constexpr MoveKind Reversed() const { return {opposite, id}; }
  Tween Tag(const Tween& move) const {
    tween::KillId(opposite);
    return move.Id(id);
  }
};

constexpr MoveKind kPuzzleThemeIn{"music: puzzle theme in", "music: location theme in"};
constexpr MoveKind kLocationThemeIn = kPuzzleThemeIn.Reversed();
constexpr MoveKind kPitchDown{"music: pitch down", "music: pitch up"};
constexpr MoveKind kPitchUp = kPitchDown.Reversed();
constexpr MoveKind kTransitionIn{"music: transition in", "music: transition out"};
constexpr MoveKind kTransitionOut = kTransitionIn.Reversed();
constexpr MoveKind kVolumeDown{"music: volume down", "music: volume up"};
constexpr MoveKind kVolumeUp = kVolumeDown.Reversed();

template <class Item>
const Item& GetRandomItem(const std::vector<Item>& list) {
  return list.at(rng::Index(list));
}

}  // namespace

// The puzzle theme's volume is the player's switch alone: the theme itself starts and stops with the scene.
void MusicSwitcher::SetMusicEnabled(bool enabled) const {
  services().mixer.SetParameter(kPuzzleThemeVolume, enabled ? 0 : kSilentDecibels);
}

void MusicSwitcher::OnSceneLoaded() {
  fromTableFull = false;
  _haltedByQuitDialog = false;
  _onMap = false;
  _victory.Kill();
}

void MusicSwitcher::StartLocationMusic() {
  _onMap = true;
  kLocationThemeIn.Tag(Move(kMainThemeVolume, 0, kThemeInSeconds));
  kLocationThemeIn.Tag(Move(kAmbienceVolume, 0, kAmbienceInSeconds));
  PuzzleMusicStop();
  if (AudioManager::Instance) AudioManager::Instance->ResumeLocationMusic();
}

void MusicSwitcher::StartPuzzleMusic() {
  _onMap = false;
  kPuzzleThemeIn.Tag(Move(kMainThemeVolume, kSilentDecibels, kThemeOutSeconds));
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

void MusicSwitcher::OnPanelPuzzleQuitOpen() {
  _haltedByQuitDialog = true;
  MusicVolumeAdjustDown(kSilentDecibels, kDialogDownSeconds);
  PitchDown(kQuitPitchDownSeconds).OnComplete(this, [this] { PuzzleMusicStop(); });
}

void MusicSwitcher::OnPanelPuzzleQuitClose() {
  PitchUp(kQuitPitchUpSeconds).OnComplete(this, [this] {
    if (std::exchange(_haltedByQuitDialog, false)) StartRandomMusicSection();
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

Tween MusicSwitcher::PitchDown(float seconds) { return kPitchDown.Tag(Move(kMusicPitch, 0, seconds)); }

Tween MusicSwitcher::PitchUp(float seconds) { return kPitchUp.Tag(Move(kMusicPitch, 1, seconds)); }

Tween MusicSwitcher::Move(std::string_view parameter, float to, float seconds) {
  if (!MusicSystem) return {};
  return tween::To(
      this, [parameter] { return services().mixer.Parameter(parameter); },
      [parameter](float value) { services().mixer.SetParameter(parameter, value); }, to, seconds);
}

}  // namespace game
