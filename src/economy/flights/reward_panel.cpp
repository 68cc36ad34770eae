/*
 * Fades a header's gradient in or out.
 */
#include "economy/flights/reward_panel.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"

namespace game {
namespace {
constexpr float kFadeTime = 0.3f;
}

void Reward_Panel::Gradient_Toggle(bool shown) {
  tween::Kill(gradient);
  // A fade in needs the node active first; a fade out switches it off only on completion.
  if (shown) gradient->node().SetActive(true);
  tween::Fade(*gradient, shown ? 1 : 0, kFadeTime).OnComplete(this, [this, shown] {
    gradient->node().SetActive(shown);
  });
}

}  // namespace game
