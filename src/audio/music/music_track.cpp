/*
 * Plays one long clip as a chain of sections, each scheduled ahead on the audio clock so that
 * frame timing does not move the music. StartPlayback sets the first downbeat; from then on
 * HandleSectionSwitching and HandleVolumeFading have to be called again and again, because
 * queueing a section or setting a fade just records what those two carry out. The current, queued
 * and stop sections are raw pointers into `sections`, and the pending transition points into
 * `transitions`, so reallocating either list would leave them dangling.
 */
#include "audio/music/music_track.hpp"

#include "engine/sound/audio_source.hpp"

namespace game {
namespace {

// How long before its pickup a section is scheduled, so that a late frame cannot shift the music.
constexpr double kDecisionLead = 1;
// Sections flip between sources 0 and 1 with `1 - nextSourceToPlayIndex`, so they never take this
// one.
constexpr int kTransitionSource = 2;

template <class Named>
const Named* FindByName(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

MusicTrack::MusicTrack(Node& node, const AudioClip& clip) {
  for (Ref<AudioSource>& source : _sources) {
    source = node.Add<AudioSource>();
    source->clip = clip;
    source->priority = 0;
  }
}

void MusicTrack::StartPlayback(std::string_view sectionName, std::string_view transitionName, double now) {
  for (const Ref<AudioSource> source : _sources) {
    source->Stop();
    source->startPosition = 0;
    source->loop = false;
  }
  UpdateFadeTargetAndDuration(GetInitialVolume(), startFadeDuration);
  SetVolume(fadeOnStart ? 0 : currentFadeTarget);
  _isFadingOut = false;
  nextSourceToPlayIndex = 0;
  _queuedStopSection = nullptr;
  _currentSection = sectionName.empty() && HasSections() ? &sections.front() : FindSection(sectionName);
  if (!transitionName.empty()) SetNextTransition(transitionName);
  // A transition set earlier through SetNextTransition survives an empty transitionName. An
  // invalid one is dropped here because its intro would distort the lead below.
  if (_nextTransition && !_nextTransition->IsValid()) _nextTransition = nullptr;

  // With no current section NextSection gives null, so HandleSectionSwitching leaves the looping
  // clip alone.
  if (!_currentSection) {
    _sources[0]->loop = true;
    return _sources[0]->PlayScheduled(now);
  }
  // The longer pickup decides the downbeat. With now = 10, a section intro of 0.5 s and a
  // transition intro of 1.25 s, the downbeat is 11.25: the transition starts at 10 and the section
  // at 10.75.
  const double lead =
      std::max(_currentSection->introDuration(), _nextTransition ? _nextTransition->introDuration() : 0);
  const double downbeat = now + lead;
  ScheduleSection(*_currentSection, downbeat);
  ScheduleTransition(downbeat);
  scheduledSectionSwitchTime = downbeat + _currentSection->mainDuration();
}

void MusicTrack::QueueStop() {
  if (fadeOnStop) {
    UpdateFadeTargetAndDuration(0, stopFadeDuration);
    _isFadingOut = true;
  } else {
    _queuedStopSection = HasQueuedSection() ? _queuedSections.back() : _currentSection;
  }
}

void MusicTrack::StopImmediate() {
  for (const Ref<AudioSource> source : _sources) source->Stop();
  SetVolume(0);
  ClearSectionQueue();
}

void MusicTrack::QueueSection(std::string_view name, bool queueStop) {
  // An unknown name queues nothing, yet queueStop still takes effect.
  if (const Section* section = FindSection(name)) AddSectionToQueue(*section);
  if (queueStop) QueueStop();
}

void MusicTrack::QueueNeighbour(int step, bool queueStop) {
  if (_currentSection) {
    const auto count = std::ssize(sections);
    // Adding count keeps a step of -1 from going negative: from the first of four sections, (0 - 1
    // + 4) % 4 is 3, the last. The step is taken from the current section, not from the last one
    // queued.
    AddSectionToQueue(sections[(_currentSection - sections.data() + step + count) % count]);
  }
  if (queueStop) QueueStop();
}

void MusicTrack::QueueSectionFirst() {
  if (HasSections()) AddSectionToQueue(sections.front());
}

void MusicTrack::UpdateState(const MusicState* state) {
  const bool sounds = !state || stateIDs.empty() || std::ranges::count(stateIDs, state->id) > 0;
  // Stored even when no fade follows, since GetInitialVolume reads it later. A track that is
  // already fading out is not brought back by a change of state.
  const bool changed = std::exchange(_shouldPlayInCurrentState, sounds) != sounds;
  if (!changed || !fadeOnStateSwitch || _isFadingOut) return;
  UpdateFadeTargetAndDuration(GetInitialVolume(), sounds ? stateFadeInDuration : stateFadeOutDuration);
}

void MusicTrack::UpdateFadeTargetAndDuration(float target, float duration) {
  currentFadeTarget = target;
  currentFadeDuration = duration;
}

void MusicTrack::HandleVolumeFading(float deltaTime) {
  if (_volume == currentFadeTarget) return;
  // The duration is for the full range, so going from 1 to 0.5 takes half of it; a duration of
  // zero jumps at once. The clamp lands exactly on the target, which the equality test above
  // relies on.
  const float step = currentFadeDuration > 0 ? deltaTime / currentFadeDuration : 1;
  SetVolume(std::clamp(currentFadeTarget, _volume - step, _volume + step));
}

void MusicTrack::HandleSectionSwitching() {
  const Section* next = NextSection();
  if (!next || next->name.empty()) return;
  const double lead = std::max(next->introDuration(), _nextTransition ? _nextTransition->introDuration() : 0);
  const double left = scheduledSectionSwitchTime - AudioTime();
  // With the switch at 40 and a lead of 1.5 s, nothing happens up to 37.5. The choice falls
  // between then and 38.5; calls more than kDecisionLead apart can miss that window, and the
  // current section then repeats.
  if (left >= lead + kDecisionLead) return;

  if (left < lead) {
    // Too late for its pickup: it waits for the switch after this one.
    next = _currentSection;
  } else {
    ScheduleTransition(scheduledSectionSwitchTime);
  }
  // A section that came too late stays at the front of the queue, and its transition stays
  // pending.
  if (HasQueuedSection() && _queuedSections.front() == next) _queuedSections.pop_front();

  // Until the flip below, the index names the source of the outgoing section, so its end has to be
  // set first. Its tail overlaps the next section, which therefore needs the other source.
  _sources[nextSourceToPlayIndex]->SetScheduledEnd(scheduledSectionSwitchTime + _currentSection->outroDuration());
  nextSourceToPlayIndex = 1 - nextSourceToPlayIndex;
  // Nothing new is scheduled after the stop section, so the music ends with the tail set above.
  if (_queuedStopSection == _currentSection) {
    next = _currentSection;
  } else {
    AudioSource& source = ScheduleSection(*next, scheduledSectionSwitchTime);
    // Only the new source takes the volume of the state; the outgoing tail keeps its own.
    if (!fadeOnStateSwitch && !_isFadingOut) source.SetVolume(GetInitialVolume());
  }
  _currentSection = next;
  // Counted from the planned switch, not from the clock, so late calls do not add up to a drift.
  scheduledSectionSwitchTime += next->mainDuration();
}

// A queued section goes before the linked one. With neither, or with a link whose name is not
// found, the current section repeats.
const MusicSection* MusicTrack::NextSection() const {
  if (!_currentSection) return nullptr;
  if (HasQueuedSection()) return _queuedSections.front();
  const Section* linked =
      _currentSection->linkedSection.empty() ? nullptr : FindSection(_currentSection->linkedSection);
  return linked ? linked : _currentSection;
}

AudioSource& MusicTrack::ScheduleSection(const Section& section, double downbeat) {
  AudioSource& source = *_sources[nextSourceToPlayIndex];
  source.startPosition = section.intro;
  source.PlayScheduled(downbeat - section.introDuration());
  return source;
}

void MusicTrack::ScheduleTransition(double downbeat) {
  // Cleared as it is taken, so a transition sounds once.
  const Transition* transition = std::exchange(_nextTransition, nullptr);
  if (!transition || !transition->IsValid()) return;
  AudioSource& source = *_sources[kTransitionSource];
  source.startPosition = transition->intro;
  source.PlayScheduled(downbeat - transition->introDuration());
  source.SetScheduledEnd(downbeat + transition->outroDuration());
}

void MusicTrack::SetVolume(float volume) {
  _volume = volume;
  // Fades move `_volume` in a straight line, but the sources get its square: 0.5 is heard as 0.25.
  for (const Ref<AudioSource> source : _sources) source->SetVolume(volume * volume);
}

const MusicSection* MusicTrack::FindSection(std::string_view name) const { return FindByName(sections, name); }

const MusicTransition* MusicTrack::FindTransition(std::string_view name) const { return FindByName(transitions, name); }

bool MusicTrack::IsPlaying() const {
  return std::ranges::any_of(_sources, [](Ref<AudioSource> source) { return source->IsPlaying(); });
}

// A source that plays at zero volume counts as silent, so after a fade-out IsPlaying and IsSilent
// can both be true.
bool MusicTrack::IsSilent() const {
  return std::ranges::none_of(_sources, [](Ref<AudioSource> each) { return each->IsPlaying() && each->volume() > 0; });
}

void MusicTrack::SetMuted(bool muted) {
  for (const Ref<AudioSource> source : _sources) source->SetMuted(muted);
}

void MusicTrack::SetOutputGroup(const std::string& group) {
  for (const Ref<AudioSource> source : _sources) source->group = group;
}

}  // namespace game
