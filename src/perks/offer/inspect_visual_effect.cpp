/*
 * Moves a round window and a magnifying glass together over a covered card until it is told to
 * stop. PlayEffect opens the window and creates the glass, OnUpdate moves both through Sweep, and
 * StopEffect removes the glass and resets the window. A set _glass marks a sweep in progress, and
 * the static _running lets callers without a reference end the latest one.
 */
#include "perks/offer/inspect_visual_effect.hpp"

#include <cmath>

#include "audio/the.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/rect.hpp"
#include "perks/offer/inspect.hpp"

namespace game {
namespace {

constexpr float kDuration = 8;
constexpr float kExtraScale = 1.25f;
constexpr float kExtraZoomScale = 1.1f;
constexpr float kLensSize = 250;
constexpr float kScalingDuration = 0.2f;
constexpr ease::OutBack kMagnifyGlassScaleUpCurve{};
constexpr float kLenseXMoveAmount = 85;
constexpr float kLenseXMoveRate = 2;

}  // namespace

void MagnifyGlassVisualEffect::Stop() {
  for (const auto& glints : node().GetAllInChildren<ParticleSystem>()) glints->Stop();
}

float InspectVisualEffect::PlayEffect() {
  // A second call during a sweep restarts nothing and returns the same round length.
  if (_glass) return kDuration;
  _running = this;
  _elapsed = 0;
  The::Sounds().spyGlassUse.Play();

  Node& window = _parts.maskObject->node();
  _parts.maskObject->SetSizeDelta({0, 0});
  tween::SizeDelta(window, Vec2(kLensSize), kScalingDuration).Ease(kMagnifyGlassScaleUpCurve);
  tween::Scale(window, kExtraZoomScale, kScalingDuration).Ease(kMagnifyGlassScaleUpCurve);

  _glass = Instantiate(_parts.glass, *window.parent());
  _glass->SetLocalScale(0);
  tween::Scale(*_glass, kExtraScale, kScalingDuration).Ease(kMagnifyGlassScaleUpCurve);
  // Places the glass and the window at once, so that neither shows at its old position before the
  // next update.
  Sweep();
  return kDuration;
}

void InspectVisualEffect::Sweep() {
  if (!_glass) return;
  _elapsed += clocks::Delta();
  // A triangle wave over the 8 second round: 0 at the start, 0.5 after 2 seconds, 1 after 4 and
  // back to 0 after 8. The lens thus goes from top to bottom and up again, and repeats for as long
  // as it runs.
  const float downAndUp = 1 - std::abs(1 - 2 * std::fmod(_elapsed, kDuration) / kDuration);
  const Vec3 lens{kLenseXMoveAmount * std::sin(kLenseXMoveRate * _elapsed),
                  Lerp(_parts.top, _parts.bottom, ease::InOutCubic(downAndUp)), 0};
  // One local position serves both nodes because the glass was created under the window's own
  // parent.
  _parts.maskObject->node().SetLocalPosition(lens);
  _glass->SetLocalPosition(lens);
}

void InspectVisualEffect::StopEffect() {
  // Makes repeated stops harmless: OnDisable, a pick and the end of a peek may all arrive here,
  // and the later ones find no glass.
  if (!_glass) return;
  _glass->Get<MagnifyGlassVisualEffect>()->Stop();
  _glass->SetActive(false);
  std::exchange(_glass, {})->Destroy();

  Node& window = _parts.maskObject->node();
  // The opening tweens must end before the reset, or one still running would write over the scale
  // set below.
  tween::Kill(window);
  window.SetActive(false);
  window.SetLocalPosition(kZero);
  window.SetLocalScale(1);
  // Unlocks the peek button that InspectCard disabled when the spyglass was spent.
  node().GetInParents<Inspect>()->ResetInspect();
}

void InspectVisualEffect::StopEffect_Static() {
  if (_running) _running->StopEffect();
}

}  // namespace game
