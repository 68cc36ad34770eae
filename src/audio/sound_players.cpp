/*
 * Turns button presses, feedback calls and animation events into plays of catalogue effects or of
 * an effect given by pointer. Each pointer is tested before use, so an unset effect is simply
 * silent.
 */
#include "audio/sound_players.hpp"

#include "audio/the.hpp"
#include "engine/widgets/pointer.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {

void Sound_Button::OnCreate() {
  // A node with both gets one subscription, to the controller, so a press does not sound twice.
  if (const auto controller = node().Get<Btn_Controller>()) {
    controller->action.Add(this, &Sound_Button::Do_Sound);
  } else if (const auto button = node().Get<Button>()) {
    button->clicked.Add(this, &Sound_Button::Do_Sound);
  }
}

void Sound_Button::Do_Sound() {
  Sounds& sounds = The::Sounds();
  if (is_customization_option) sounds.customization_option.Play();
  if (is_locked) sounds.button_locked.Play();
  if (simple_click) sounds.uiClick.Play();
  if (is_backpack) sounds.backpack_open.Play();
  if (customSound && customSfx) customSfx->Play();
}

void FeedbackSound::Play() {
  if (soundEffect) soundEffect->Play();
}

void AnimationSound::Sfx(SoundEffect* effect) {
  if (effect) effect->Play();
}

void AnimationSound::Sfx3D(SoundEffect* effect) {
  if (effect) effect->Play3D(node().position());
}

}  // namespace game
