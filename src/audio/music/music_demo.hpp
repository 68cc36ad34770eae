// Two components for auditioning a piece of adaptive music. The game itself shows neither.
#pragma once

#include "core/prelude.hpp"

namespace game {

class DynamicMusicSystem;

// Writes the play state, the music's state and the first track's sections into the text on its node.
class MusicStatusText : public Component {
 public:
  explicit MusicStatusText(Ref<DynamicMusicSystem> music) : _music(music) {}

 private:
  void OnUpdate() override;

  Ref<DynamicMusicSystem> _music;
};

// What the buttons of an audition panel are bound to.
class MusicButtonPanel : public Component {
 public:
  explicit MusicButtonPanel(Ref<DynamicMusicSystem> music) : _music(music) {}

  void Play();
  // Goes to the section that the button's label names.
  void GoToSection(const Node& button);

 private:
  Ref<DynamicMusicSystem> _music;
};

}  // namespace game
