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
constexpr float kSweepTime = 0.4f;
constexpr float kSweepStay = 0.42f;
constexpr float kAlignTime = 0.1f;

}  // namespace

BeltConfiguration::BeltConfiguration(Parts parts)
    : _parts(std::move(parts)), _restingPosition(_parts.graphic->node().localPosition()) {}

float BeltConfiguration::GetStepSize() const { return beltWidth / static_cast<float>(_parts.points.size() - 1); }

void BeltConfiguration::Settle() {
  Node& picture = _parts.graphic->node();
  _deactivation.Kill();
  tween::Kill(_parts.graphic);
  tween::Kill(picture);
  picture.SetLocalPosition(_restingPosition);
  picture.SetLocalScale(kGraphicScale);
}

void BeltConfiguration::Initial() {
  Settle();
  _parts.graphic->color.a = 0;
  node().SetActive(true);
}

void BeltConfiguration::Birth(Action onFinished) {
  Initial();
  Node& picture = _parts.graphic->node();
  tween::Fade(*_parts.graphic, 1, kFadeTime);
  picture.SetLocalPosition(_restingPosition + kUp * kBirthJump);
  tween::MoveLocal(picture, _restingPosition, kBirthTime).Ease(ease::OutBack{});
  if (onFinished) After(kBirthTime, std::move(onFinished));
}

void BeltConfiguration::Death(Action onFinished) {
  Settle();
  tween::Fade(*_parts.graphic, 0, kFadeTime);
  tween::Scale(_parts.graphic->node(), kDeathScale, kDeathTime).Ease(ease::OutBack{});
  if (onFinished) After(kDeathTime, std::move(onFinished));
}

void BeltConfiguration::SwitchIn(Action onFinished) {
  Settle();
  _parts.graphic->color = kWhite;
  node().SetActive(true);
  Sweep(_parts.birthPoint, _parts.deathPoint, std::move(onFinished));
}

void BeltConfiguration::SwitchOut(Action onFinished) {
  Settle();
  The::Sounds().perkExtraSlotAppear.Play();
  _deactivation = After(kSweepStay, [this] {
    node().SetActive(false);
    _parts.graphic->color.a = 0;
  });
  Sweep(_parts.deathPoint, _parts.birthPoint, std::move(onFinished));
}

void BeltConfiguration::Sweep(Vec3 from, Vec3 to, Action onFinished) {
  Node& construction = *_parts.construction;
  tween::Kill(construction);
  construction.SetLocalPosition(from);
  construction.SetActive(true);
  tween::MoveLocal(construction, to, kSweepTime).Ease(ease::InOutCirc);
  After(kSweepStay, [this, onFinished = std::move(onFinished)] {
    _parts.construction->SetActive(false);
    if (onFinished) onFinished();
  });
}

void BeltConfiguration::Disable() {
  Settle();
  tween::Fade(*_parts.graphic, 0, kDisableTime);
  _deactivation = After(kDisableTime, [this] { node().SetActive(false); });
}

void BeltConfiguration::AlignBeltSlotPoints(const Refs<BeltSlot>& slots) {
  if (_parts.points.size() < slots.size()) return;
  Refs<BeltSlot> ordered = slots;
  std::ranges::stable_sort(ordered, {}, [](const auto& slot) { return slot->index; });
  for (int k = 0; k < std::ssize(ordered); ++k) {
    tween::Move(ordered[k]->node(), _parts.points[k]->position(), kAlignTime).Ease(ease::InOutCirc);
  }
}

}  // namespace game
