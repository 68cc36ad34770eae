/*
 * Listens to the static events for as long as it is enabled and turns them into fades of one
 * image's alpha. `Open` and `Close` flip `_isOpened` and ignore a repeated request; `Fade` then
 * derives touch blocking and the public `isOn` from that flag.
 */
#include "ui/panels/overlay.hpp"

#include "engine/scene/clock.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/theme/order.hpp"

namespace game {

namespace {

constexpr int originalLayerOrder = order::kOverlay;

}  // namespace

void Overlay::OnCreate() {
  OPEN.Add(this, &Overlay::Open);
  CLOSE.Add(this, &Overlay::Close);
  CHANGE.Add(this, &Overlay::ChangeLayer);
  RESTORE.Add(this, &Overlay::RestoreLayer);
  RestoreLayer();
  Close();
}

void Overlay::OnDisable() {
  OPEN.Remove(this);
  CLOSE.Remove(this);
  CHANGE.Remove(this);
  RESTORE.Remove(this);
  isOn = false;
}

void Overlay::ChangeLayer(int order) { _parts.canvas->order = order; }

void Overlay::RestoreLayer() { ChangeLayer(originalLayerOrder); }

Color Overlay::GetOVerlayColor(OverlayType type) const {
  return type == OverlayType::LEVEL_COMPLETE ? _parts.levelCompleteColor : _parts.defaultColor;
}

void Overlay::Open(OverlayType type) {
  if (std::exchange(_isOpened, true)) return;
  _parts.img->color = GetOVerlayColor(type);
  // The colour just assigned carries its own alpha, which is the level the fade climbs to.
  Fade(0, _parts.img->color.a);
}

void Overlay::Close() {
  // Starts from the present alpha, so closing halfway through a raise does not jump.
  if (std::exchange(_isOpened, false)) Fade(_parts.img->color.a, 0);
}

void Overlay::Fade(float from, float to) {
  // Two routines would both write the alpha on every frame.
  _stateaction.Stop();
  _stateaction = StartRoutine(FadeRoutine(from, to));
  // Follows the new state at once, so touches pass while the dimming is still fading out.
  _parts.img->blocksTouch = _isOpened;
  isOn = _isOpened;
}

Routine Overlay::FadeRoutine(float from, float to) {
  for (float t = 0; t < 1;) {
    t += clocks::Delta() / UIAnimationSettings::kFadeTime;
    _parts.img->color.a = Lerp(from, to, t);
    co_await EndOfFrame();
  }
}

}  // namespace game
