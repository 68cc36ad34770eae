// The way to the sounds and the music from anywhere: `The::Sounds().uiClick.Play()`, `The::Switcher().TransitionIn()`.
#pragma once

#include "audio/music/music_switcher.hpp"
#include "audio/sounds.hpp"

namespace game {

// Both always exist; they are silent until the audio service has filled them in.
struct The {
  static game::Sounds& Sounds();
  static MusicSwitcher& Switcher();
};

}  // namespace game
