/*
 * Drives several tracks as one piece of music by passing starts, stops, queued sections and states
 * on to them. The play state decides whether a start or a stop is taken up. Updates then fade the
 * tracks and switch their sections until they have ended or faded out, which brings the system
 * back to stopped.
 */
#include "audio/music/dynamic_music_system.hpp"

#include "engine/scene/clock.hpp"
#include "engine/sound/audio_source.hpp"

namespace game {

MusicTrack& DynamicMusicSystem::AddTrack(const AudioClip& clip) {
  // A deque keeps references to its elements valid as it grows at the end, so callers may hold on
  // to the returned track.
  Track& track = _tracks.emplace_back(node(), clip);
  track.SetOutputGroup(outputAudioMixerGroup);
  return track;
}

MusicTrack* DynamicMusicSystem::GetTrack(int index) {
  return index >= 0 && index < GetTrackCount() ? &_tracks[index] : nullptr;
}

void DynamicMusicSystem::UpdateOutputAudioMixerGroupAllTracks() {
  for (Track& track : _tracks) track.SetOutputGroup(outputAudioMixerGroup);
}

void DynamicMusicSystem::OnCreate() {
  if (playOnAwake) After(playOnAwakeDelay, [this] { StartPlaybackAllTracks(); }).Scaled();
  if (goToFirstStateOnStart) GoToStateFirst();
}

void DynamicMusicSystem::OnUpdate() {
  if (_playState != PlayState::stopped) UpdateTracks();
}

void DynamicMusicSystem::UpdateTracks() {
  for (Track& track : _tracks) {
    // Unscaled time lets a fade go on while the game's clock is slowed or paused.
    track.HandleVolumeFading(clocks::UnscaledDelta());
    if (track.IsPlaying()) track.HandleSectionSwitching();
  }
  // Silence counts only while stopping, so tracks that are merely silent during play do not end
  // it. With no tracks at all, the second test holds and the system stops on its next update.
  const bool faded = _playState == PlayState::stopping && std::ranges::all_of(_tracks, &Track::IsSilent);
  if (faded || std::ranges::none_of(_tracks, &Track::IsPlaying)) StopPlaybackAllTracksImmediate();
}

void DynamicMusicSystem::StartPlaybackAllTracks(std::string_view sectionName, std::string_view transitionName) {
  if (_playState != PlayState::stopped) return;
  _playState = PlayState::playing;
  // A missing state, or one whose id has left the list, gives way to the first. With no states
  // defined, nothing changes.
  if (!CurrentStateIsValid()) GoToStateFirst();
  // Read once: the audio clock may tick between two tracks.
  const double now = AudioTime();
  for (Track& track : _tracks) track.StartPlayback(sectionName, transitionName, now);
}

void DynamicMusicSystem::StopPlaybackAllTracks() {
  if (_playState != PlayState::playing) return;
  _playState = PlayState::stopping;
  QueueStopAllTracks();
}

void DynamicMusicSystem::StopPlaybackAllTracksImmediate() {
  // Marks the system stopped and tells whether it already was, so a repeated call does not reach
  // the tracks.
  if (std::exchange(_playState, PlayState::stopped) == PlayState::stopped) return;
  for (Track& track : _tracks) track.StopImmediate();
}

void DynamicMusicSystem::QueueStopAllTracks() {
  for (Track& track : _tracks) track.QueueStop();
}

void DynamicMusicSystem::GoToSectionAllTracks(std::string_view sectionName, std::string_view transitionName) {
  // Starting works only from stopped, so a request made while the tracks are still stopping has no
  // effect.
  if (_playState != PlayState::playing) return StartPlaybackAllTracks(sectionName, transitionName);
  ClearSectionQueueAllTracks();
  QueueSectionAllTracks(sectionName);
  if (!transitionName.empty()) SetTransitionAllTracks(transitionName);
}

void DynamicMusicSystem::QueueSectionAllTracks(std::string_view sectionName, bool queueStop) {
  for (Track& track : _tracks) track.QueueSection(sectionName, queueStop);
}

void DynamicMusicSystem::QueueSectionNextAllTracks(bool queueStop) {
  for (Track& track : _tracks) track.QueueSectionNext(queueStop);
}

void DynamicMusicSystem::QueueSectionPreviousAllTracks(bool queueStop) {
  for (Track& track : _tracks) track.QueueSectionPrevious(queueStop);
}

void DynamicMusicSystem::ClearSectionQueueAllTracks() {
  for (Track& track : _tracks) track.ClearSectionQueue();
}

void DynamicMusicSystem::SetTransitionAllTracks(std::string_view transitionName) {
  for (Track& track : _tracks) track.SetNextTransition(transitionName);
}

void DynamicMusicSystem::GoToState(std::optional<State> state) {
  _currentState = std::move(state);
  // Tracks are given the system's own copy, which later changes to the states list do not touch,
  // or null for no state.
  for (Track& track : _tracks) track.UpdateState(_currentState ? &*_currentState : nullptr);
}

void DynamicMusicSystem::GoToState(std::string_view name) {
  const auto found = std::ranges::find(states, name, &State::name);
  // An unknown name leaves the current state as it is.
  if (found != states.end()) GoToState(*found);
}

void DynamicMusicSystem::GoToStateFirst() {
  if (!states.empty()) GoToState(states.front());
}

bool DynamicMusicSystem::CurrentStateIsValid() const {
  return _currentState && std::ranges::count(states, _currentState->id, &State::id) > 0;
}

}  // namespace game
