// Adaptive music: tracks that play in step, a queue of sections, and states that switch tracks on and off.
#pragma once

#include <deque>
#include <optional>

#include "audio/music/music_track.hpp"

namespace game {

class DynamicMusicSystem : public Component {
 public:
  enum class PlayState { stopped, stopping, playing };
  using State = MusicState;
  using Track = MusicTrack;

  Track& AddTrack(const AudioClip& clip);
  int GetTrackCount() const { return static_cast<int>(_tracks.size()); }
  // Null when out of range.
  Track* GetTrack(int index);
  void UpdateOutputAudioMixerGroupAllTracks();

  PlayState CurrentPlayState() const { return _playState; }
  // Only from `stopped`.
  void StartPlaybackAllTracks(std::string_view sectionName = {}, std::string_view transitionName = {});
  // Only from `playing`; each track stops in its own way.
  void StopPlaybackAllTracks();
  void StopPlaybackAllTracksImmediate();
  void QueueStopAllTracks();

  // Makes it the only queued section, or starts there when nothing plays.
  void GoToSectionAllTracks(std::string_view sectionName, std::string_view transitionName = {});
  void QueueSectionAllTracks(std::string_view sectionName, bool queueStop = false);
  void QueueSectionNextAllTracks(bool queueStop = false);
  void QueueSectionPreviousAllTracks(bool queueStop = false);
  void ClearSectionQueueAllTracks();
  void SetTransitionAllTracks(std::string_view transitionName);

  const std::optional<State>& CurrentState() const { return _currentState; }
  void GoToState(std::optional<State> state);
  void GoToState(std::string_view name);
  void GoToStateFirst();
  bool CurrentStateIsValid() const;

  std::vector<State> states;
  std::string outputAudioMixerGroup;
  bool playOnAwake = false;
  bool goToFirstStateOnStart = false;
  float playOnAwakeDelay = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void UpdateTracks();

  std::deque<Track> _tracks;
  PlayState _playState = PlayState::stopped;
  std::optional<State> _currentState;
};

}  // namespace game
