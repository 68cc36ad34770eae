// Small components that play effects for buttons, feedback and animations.
#pragma once

#include "core/prelude.hpp"

namespace game {

class SoundEffect;

// Sounds with the action of the button controller on its node, or else with the click of its plain button. Several
// flags play several sounds.
class Sound_Button : public Component {
 public:
  void Do_Sound();

  bool is_customization_option = false;
  bool is_locked = false;
  bool simple_click = false;
  bool is_backpack = false;
  bool customSound = false;
  SoundEffect* customSfx = nullptr;

 private:
  void OnCreate() override;
};

class FeedbackSound : public Component {
 public:
  explicit FeedbackSound(SoundEffect* effect = nullptr) : soundEffect(effect) {}
  void Play();

  SoundEffect* soundEffect;
};

// The target of a clip's sound events. Each pair are two names for one play, flat or at the node's place, so that
// clips may call either.
class AnimationSound : public Component {
 public:
  void Sfx(SoundEffect* effect);
  void PlaySoundEffect(SoundEffect* effect) { Sfx(effect); }
  void Sfx3D(SoundEffect* effect);
  void PlaySoundEffect3D(SoundEffect* effect) { Sfx3D(effect); }
};

}  // namespace game
