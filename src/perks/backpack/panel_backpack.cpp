/*
 * Reports the backpack screen when its sheet is enabled, tells the controller to close when the
 * sheet is disabled, and pops the sheet open from a quarter of its size.
 */
#include "perks/backpack/panel_backpack.hpp"

#include "engine/motion/tweens.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/backpack/backpack_controller.hpp"

namespace game {
namespace {

constexpr float kOpeningScale = 0.25f;
constexpr float kOpeningTime = 0.25f;

}  // namespace

void Panel_Backpack::OnEnable() {
  GameAnalytics::TrackScreenDisplay(ScreenType::BACKPACK);
  Panel::OnEnable();
}

void Panel_Backpack::OnDisable() {
  Panel::OnDisable();
  _controller_backpack->Close_Auto();
}

void Panel_Backpack::OpenAnimation() {
  node().SetLocalScale(kOpeningScale);
  // OutBack overshoots full size a little before settling on it.
  tween::Scale(node(), 1.0f, kOpeningTime).Ease(ease::OutBack{});
}

}  // namespace game
