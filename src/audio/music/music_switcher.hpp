// The music director: decides what the music does, through the mixer's parameters and the puzzle theme's queue.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace game {

class DynamicMusicSystem;

struct Playlist {
  std::string name;
  std::vector<std::string> sectionName;
};

class MusicSwitcher : public Actor {
 public:
  static constexpr float kSilentDecibels = -80;
  static constexpr float kNormalDecibels = -18;

  // Called by the audio service: every frame, and at every scene load.
  void FollowMusicVolume(float finalMusicVolume);
  void OnSceneLoaded();

  void StartLocationMusic();
  void StartPuzzleMusic();

  void StartRandomMusicSection();
  void PuzzleMusicStart() { StartRandomMusicSection(); }
  void PuzzleMusicStop();
  void StopAndFadeOut();
  void ForceGoToSection(const std::string& section);
  void ForceGoToSectionOnceAfterPaid();
  // Fades the puzzle theme out and brings "Victory" in a little later, unless the player has left the level by then.
  void OnLevelWon();

  void TransitionIn();
  void TransitionOut();
  void MusicVolumeAdjustDown(float decibels, float seconds);
  void MusicVolumeAdjustUp(float decibels, float seconds);
  void MusicPause(float seconds);
  void MusicResume(float seconds);
  void UiOverlayMuffle(float hertz);
  void UiOverlayUnmuffle();
  void VipMuffle(float hertz);
  void VipUnmuffle();

  void OnPanelPuzzleQuitOpen();
  void OnPanelPuzzleQuitClose();
  void OnPanelFullOpen();
  void OnPanelFullPay();

  Ref<DynamicMusicSystem> MusicSystem;
  std::vector<std::string> sectionsListForStart;
  std::vector<std::string> sectionsToGoFromRestart;
  std::vector<std::string> sectionsToGoFromPaid;
  std::vector<Playlist> musicPlaylists;
  std::string currentPlaylist;
  bool heartWasLostAfterRestart = false;
  bool fromTableFull = false;
  bool generateQueueAfterPaid = true;
  bool generateQueueAfterRestart = true;

 private:
  void GetRandomPlaylistAndApplyIt();
  void StartRestartThemeAnQueueRandom();
  void QueueRandomAfterRestart() { QueueRandom(generateQueueAfterRestart, sectionsToGoFromRestart); }
  void QueueRandomAfterPaid() { QueueRandom(generateQueueAfterPaid, sectionsToGoFromPaid); }
  void QueueRandom(bool generateQueue, const std::vector<std::string>& sections);
  void ClearQueue();
  Tween PitchDown(float seconds);
  Tween PitchUp(float seconds);
  Tween Move(std::string_view parameter, float to, float seconds);
  void MovePuzzleTheme(const Tween& move);

  Tween _victory;
  std::vector<Tween> _puzzleThemeMoves;
  float _lastMusicVolume = -1;
  bool _onMap = false;
  int _scenesLoaded = 0;
};

}  // namespace game
