/*
 * Shows the music's status afresh on each update, and turns button presses into calls on the music
 * system.
 */
#include "audio/music/music_demo.hpp"

#include "audio/music/dynamic_music_system.hpp"
#include "engine/widgets/text.hpp"

namespace game {

void MusicStatusText::OnUpdate() {
  // The order must match PlayState: stopping is 1 and so reads "Stopping".
  constexpr std::array kPlayStates{"Stopped", "Stopping", "Playing"};
  std::string status = fmt::format("Status <b>{}</b>", kPlayStates.at(static_cast<int>(_music->CurrentPlayState())));
  if (const auto& state = _music->CurrentState()) status += "\nState: " + state->name;
  // GetTrack gives null when there are no tracks, and the section lines are then left out.
  if (const MusicTrack* track = _music->GetTrack(0); track && track->CurrentSection()) {
    status += "\nSection: " + track->CurrentSection()->name + "\nQueued:";
    for (const MusicSection* queued : track->QueuedSections()) status += " " + queued->name;
  }
  node().Get<Text>()->SetText(std::move(status));
}

void MusicButtonPanel::Play() { _music->StartPlaybackAllTracks(); }

void MusicButtonPanel::GoToSection(const Node& button) {
  _music->GoToSectionAllTracks(button.GetInChildren<Text>()->text());
}

}  // namespace game
