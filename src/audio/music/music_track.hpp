// One layer of adaptive music: a long clip whose sections are stitched together on the audio clock.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/sound/audio_clip.hpp"

namespace engine {
class AudioSource;
}

namespace game {

// Frames of the track's clip: the pickup begins at `intro`, the downbeat falls on `start`, the main part lasts until
// `end` and its tail rings until `stop`.
struct MusicSection {
  std::string name;
  int intro = -1;
  int start = -1;
  int end = -1;
  int stop = -1;
  // Follows when nothing is queued.
  std::string linkedSection;

  double introDuration() const { return static_cast<double>(start - intro) / kSampleRate; }
  double mainDuration() const { return static_cast<double>(end - start) / kSampleRate; }
  double outroDuration() const { return static_cast<double>(stop - end) / kSampleRate; }
};

// A stinger across a switch of sections; its `end` falls on the downbeat.
struct MusicTransition {
  std::string name;
  int intro = -1;
  int end = -1;
  int stop = -1;

  bool IsValid() const { return intro >= 0 && end >= 0 && stop >= 0 && !name.empty(); }
  double introDuration() const { return static_cast<double>(end - intro) / kSampleRate; }
  double outroDuration() const { return static_cast<double>(stop - end) / kSampleRate; }
};

struct MusicState {
  std::string name;
  std::string id;
};

class MusicTrack {
 public:
  using Section = MusicSection;
  using Transition = MusicTransition;

  // Its three sources go on `node`.
  MusicTrack(Node& node, const AudioClip& clip);

  // An empty section name means the first; with one that the track lacks, it loops its whole clip.
  void StartPlayback(std::string_view sectionName, std::string_view transitionName, double now);
  // Fades out, or without `fadeOnStop` ends after the last queued section.
  void QueueStop();
  void StopImmediate();

  void QueueSection(std::string_view name, bool queueStop = false);
  void QueueSectionNext(bool queueStop = false) { QueueNeighbour(1, queueStop); }
  void QueueSectionPrevious(bool queueStop = false) { QueueNeighbour(-1, queueStop); }
  void QueueSectionFirst();
  void AddSectionToQueue(const Section& section) { _queuedSections.push_back(&section); }
  void ClearSectionQueue() { _queuedSections.clear(); }
  void SetNextTransition(std::string_view name) { _nextTransition = FindTransition(name); }

  // Null means that every track sounds.
  void UpdateState(const MusicState* state);
  void UpdateFadeTargetAndDuration(float target, float duration);
  void HandleVolumeFading(float deltaTime);
  void HandleSectionSwitching();

  const Section* FindSection(std::string_view name) const;
  const Transition* FindTransition(std::string_view name) const;
  // A section becomes current when it is scheduled, a little before it is heard.
  const Section* CurrentSection() const { return _currentSection; }
  const std::deque<const Section*>& QueuedSections() const { return _queuedSections; }
  bool HasSections() const { return !sections.empty(); }
  bool HasQueuedSection() const { return !_queuedSections.empty(); }
  bool IsPlaying() const;
  bool IsSilent() const;
  void SetMuted(bool muted);
  void SetOutputGroup(const std::string& group);

  // Neither list may change while the track plays.
  std::vector<Section> sections;
  std::vector<Transition> transitions;
  // The states in which the track sounds; empty means all.
  std::vector<std::string> stateIDs;
  // Otherwise a change of state waits for the next section.
  bool fadeOnStateSwitch = true;
  bool fadeOnStart = false;
  bool fadeOnStop = true;
  float stateFadeInDuration = 5;
  float stateFadeOutDuration = 5;
  float startFadeDuration = 5;
  float stopFadeDuration = 5;

 private:
  float GetInitialVolume() const { return _shouldPlayInCurrentState ? 1 : 0; }
  const Section* NextSection() const;
  void QueueNeighbour(int step, bool queueStop);
  AudioSource& ScheduleSection(const Section& section, double downbeat);
  void ScheduleTransition(double downbeat);
  void SetVolume(float volume);

  // The first two play sections by turns, the third plays transitions.
  std::array<Ref<AudioSource>, 3> _sources;
  int nextSourceToPlayIndex = 0;
  const Section* _currentSection = nullptr;
  const Section* _queuedStopSection = nullptr;
  const Transition* _nextTransition = nullptr;
  std::deque<const Section*> _queuedSections;
  // When the current section's main part ends, on the audio clock.
  double scheduledSectionSwitchTime = 0;
  bool _shouldPlayInCurrentState = true;
  float _volume = 0;
  float currentFadeTarget = 0;
  float currentFadeDuration = 0;
  bool _isFadingOut = false;
};

}  // namespace game
