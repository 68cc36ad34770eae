/*
 * Runs one counter: _value takes the final total at once, while a routine brings the text up to it
 * over the following frames. Show stops a count under way and CountResource starts with Show, so a
 * single routine at most writes the text.
 */
#include "economy/level_end/receiver.hpp"

#include <cmath>

#include "audio/sound_effect.hpp"
#include "economy/wallet/saturate.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/text.hpp"

namespace game {
namespace {

constexpr float kTickScale = 1.15f;
constexpr float kEndPunch = 0.5f;
constexpr float kEndPunchTime = 0.1f;

}  // namespace

void Receiver::Feedback() {
  Sparkle();
  for (SoundEffect* sound : {_parts.soundEffect, _parts.particleSoundEffect}) {
    if (sound) sound->Play();
  }
}

void Receiver::SetText(const std::string& text) { _parts.text->SetText(_parts.prefix + text); }

void Receiver::Sparkle() {
  // Off and on again, so that a burst that is already active is enabled anew.
  _parts.particlesObject->SetActive(false);
  _parts.particlesObject->SetActive(true);
}

// Two punches at once would leave it at the wrong size.
void Receiver::Punch(float amount, float seconds) {
  tween::Complete(node());
  tween::PunchScale(node(), Vec3(amount), seconds);
}

void Receiver::Show(int value) {
  _count.Stop();
  _value = value;
  SetText(std::to_string(value));
  tween::Kill(_parts.text->node());
  _parts.text->node().SetLocalScale(1);
}

void Receiver::CountResource(int amount, float seconds, SoundEffect* tick) {
  Show(_value);
  // Counting 5 more from 10 makes start 10 and _value 15 right away.
  const int start = std::exchange(_value, SaturatedSum(_value, amount));
  _count = StartRoutine(Count(start, seconds, tick));
}

Routine Receiver::Count(int start, float seconds, SoundEffect* tick) {
  int shown = start;
  for (float t = 0; t < 1;) {
    t = std::min(t + clocks::Delta() / seconds, 1.0f);
    // The cast drops the fraction: from 10 to 15 at t = 0.5 gives 12. As t is capped at 1, the
    // last step lands exactly on _value.
    const auto reached = static_cast<int>(std::lerp(double(start), double(_value), double(t)));
    if (std::exchange(shown, reached) != reached) {
      SetText(std::to_string(reached));
      _parts.text->node().SetLocalScale(kTickScale);
      if (tick) tick->Play();
    }
    co_await NextFrame();
    _parts.text->node().SetLocalScale(1);
  }
  tween::PunchScale(_parts.text->node(), Vec3(kEndPunch), kEndPunchTime);
}

}  // namespace game
