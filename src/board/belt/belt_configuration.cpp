/*
 * Shows, swaps and hides one belt layout. The plain layout reports each change as finished at
 * once, while the normal one fades, moves and scales its picture and runs a construction effect
 * along it. Its methods go through Settle before they animate, which stops earlier tweens and a
 * pending deactivation, so each starts from a known position and scale. The normal layout reports
 * completion from a timer, after the method has returned.
 */
#include "board/belt/belt_configuration.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/belt_slot.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kBirthJump = 5;
constexpr float kBirthTime = 0.45f;
constexpr float kDeathScale = 0.5f;
constexpr float kDeathTime = 0.25f;
constexpr float kDisableTime = 0.2f;
constexpr float kAlignTime = 0.1f;

void Finish(const Action& onFinished) {
  if (onFinished) onFinished();
}

}  // namespace

void BeltConfiguration::Birth(Action onFinished) { Finish(onFinished); }

void BeltConfiguration::SwitchIn(Action onFinished) { Finish(onFinished); }

void BeltConfiguration::SwitchOut(Action onFinished) { Finish(onFinished); }

void BeltConfiguration::Death(Action onFinished) { Finish(onFinished); }

void BeltConfiguration::Initial() { node().SetActive(true); }

void BeltConfiguration::Disable() { node().SetActive(false); }

// Needs at least two points, since the gaps are one fewer than the points: seven give 7.44 / 6 =
// 1.24.
float BeltConfiguration::GetStepSize() const { return beltWidth / static_cast<float>(points.size() - 1); }

void BeltConfiguration::AlignBeltSlotPoints(const Refs<BeltSlot>& slots) {
  if (points.size() < slots.size()) return;
  // Sorting a copy leaves the caller's list alone. Points go by rank, not by index: slots with
  // indices 0, 2 and 5 take points 0, 1 and 2.
  Refs<BeltSlot> ordered = slots;
  std::ranges::stable_sort(ordered, {}, [](const auto& slot) { return slot->index; });
  for (int k = 0; k < std::ssize(ordered); ++k) {
    tween::Move(ordered[k]->node(), points[k]->position(), kAlignTime).Ease(ease::InOutCirc);
  }
}

void BeltConfiguration_Normal::OnCreate() { _restingPosition = graphic->node().localPosition(); }

void BeltConfiguration_Normal::Settle() {
  Node& picture = graphic->node();
  // Without this, a hide scheduled by Disable or SwitchOut would still fire and switch off a
  // layout that has just been shown again.
  _deactivation.Kill();
  tween::Kill(graphic);
  tween::Kill(picture);
  picture.SetLocalPosition(_restingPosition);
  picture.SetLocalScale(kGraphicScale);
}

void BeltConfiguration_Normal::Initial() {
  BeltConfiguration::Initial();
  Settle();
  graphic->color.a = 0;
}

void BeltConfiguration_Normal::Birth(Action onFinished) {
  Initial();
  Node& picture = graphic->node();
  tween::Fade(*graphic, 1, kFadeTime);
  picture.SetLocalPosition(_restingPosition + kUp * kBirthJump);
  tween::MoveLocal(picture, _restingPosition, kBirthTime).Ease(ease::OutBack{});
  if (onFinished) After(kBirthTime, std::move(onFinished));
}

void BeltConfiguration_Normal::Death(Action onFinished) {
  Settle();
  tween::Fade(*graphic, 0, kFadeTime);
  tween::Scale(graphic->node(), kDeathScale, kDeathTime).Ease(ease::OutBack{});
  if (onFinished) After(kDeathTime, std::move(onFinished));
}

void BeltConfiguration_Normal::SwitchIn(Action onFinished) {
  node().SetActive(true);
  Settle();
  // Full colour at once, because Initial, SwitchOut and Disable leave the picture transparent.
  graphic->color = kWhite;
  Sweep(birthPoint, deathPoint, std::move(onFinished));
}

void BeltConfiguration_Normal::SwitchOut(Action onFinished) {
  Settle();
  The::Sounds().perkExtraSlotAppear.Play();
  _deactivation = After(stayduration, [this] {
    node().SetActive(false);
    graphic->color.a = 0;
  });
  Sweep(deathPoint, birthPoint, std::move(onFinished));
}

void BeltConfiguration_Normal::Sweep(Vec3 from, Vec3 to, Action onFinished) {
  tween::Kill(construction);
  construction->SetLocalPosition(from);
  construction->SetActive(true);
  tween::MoveLocal(*construction, to, duration).Ease(ease::InOutCirc);
  // Fires 0.02 seconds after the 0.4 second sweep has ended. Settle does not cancel it, so the
  // callback can arrive for a switch that has since been overtaken.
  After(stayduration, [this, onFinished = std::move(onFinished)] {
    construction->SetActive(false);
    Finish(onFinished);
  });
}

void BeltConfiguration_Normal::Disable() {
  Settle();
  tween::Fade(*graphic, 0, kDisableTime);
  _deactivation = After(kDisableTime, [this] { BeltConfiguration::Disable(); });
}

}  // namespace game
