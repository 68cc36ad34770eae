/*
 * Fades one image in and out on request; the callbacks set in `OnCreate` lead to the same methods
 * that direct callers use.
 */
#include "ui/panels/vignette.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "ui/theme/order.hpp"

namespace game {
namespace {

constexpr int originalLayerOrder = order::kOverlay;
// About 0.69, so the picture never becomes fully opaque through `Open`.
constexpr float kMaxFade = 175.0f / 255;
constexpr float kFadeTime = 0.3f;

}  // namespace

void Vignette::OnCreate() {
  OPEN.Set(this, [this](Picture sprite) { Open(sprite); });
  CLOSE.Set(this, [this] { Close(); });
  CHANGE.Set(this, [this](int order) { ChangeLayer(order); });
  RESTORE.Set(this, [this] { RestoreLayer(); });
  RestoreLayer();
  Close();
}

void Vignette::Open(Picture sprite) {
  if (sprite) _img->picture = sprite;
  VignetteState(kMaxFade);
}

void Vignette::VignetteState(float alpha) {
  // Without this, an `Open` still fading in would compete with a `Close` that follows within 0.3
  // s.
  tween::Kill(_img);
  tween::Fade(*_img, alpha, kFadeTime);
}

void Vignette::ChangeLayer(int order) { _canvas->order = order; }

void Vignette::RestoreLayer() { ChangeLayer(originalLayerOrder); }

}  // namespace game
