#include "perks/offer/inspect_visual_effect.hpp"

#include <cmath>

#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/rect.hpp"
#include "perks/offer/inspect.hpp"

namespace game {
namespace {

constexpr float kRoundTime = 8;
constexpr float kGlassScale = 1.25f;
constexpr float kZoom = 1.1f;
constexpr float kLensSize = 250;
constexpr float kGrowTime = 0.2f;
constexpr float kSway = 85;
constexpr float kSwayRate = 2;

}  // namespace

float InspectVisualEffect::PlayEffect() {
  if (_glass) return kRoundTime;
  _running = this;
  _elapsed = 0;
  The::Sounds().spyGlassUse.Play();

  Node& window = _parts.window->node();
  _parts.window->SetSizeDelta({0, 0});
  tween::SizeDelta(window, Vec2(kLensSize), kGrowTime).Ease(ease::OutBack{});
  tween::Scale(window, kZoom, kGrowTime).Ease(ease::OutBack{});

  _glass = Instantiate(_parts.glass, *window.parent());
  _glass->SetLocalScale(0);
  tween::Scale(*_glass, kGlassScale, kGrowTime).Ease(ease::OutBack{});
  Sweep();
  return kRoundTime;
}

void InspectVisualEffect::Sweep() {
  if (!_glass) return;
  _elapsed += clocks::Delta();
  const float downAndUp = 1 - std::abs(1 - 2 * std::fmod(_elapsed, kRoundTime) / kRoundTime);
  const Vec3 lens{kSway * std::sin(kSwayRate * _elapsed), Lerp(_parts.top, _parts.bottom, ease::InOutCubic(downAndUp)),
                  0};
  _parts.window->node().SetLocalPosition(lens);
  _glass->SetLocalPosition(lens);
}

void InspectVisualEffect::StopEffect() {
  if (!_glass) return;
  _glass->SetActive(false);
  std::exchange(_glass, {})->Destroy();

  Node& window = _parts.window->node();
  tween::Kill(window);
  window.SetActive(false);
  window.SetLocalPosition(kZero);
  window.SetLocalScale(1);
  node().GetInParents<Inspect>()->ResetInspect();
}

void InspectVisualEffect::StopEffect_Static() {
  if (_running) _running->StopEffect();
}

}  // namespace game
