/*
 * Fades in an overlay behind the settings or map page, switches nodes after a paged scroll has
 * moved, and shows trial cut-scenes for a set time. For Delayed_Turner, Set_Old_Scroll must record
 * the page before the scroll moves, since Toggle compares the centred page with it.
 */
#include "meta/map/home_pages.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace game {

namespace {

constexpr float kDimAlpha = 175.0f / 255;
constexpr float kDimTime = 0.25f;
constexpr float kPageCheckDelay = 0.1f;

void Dim(Image& overlay, const Image& other, bool value) {
  overlay.node().SetActive(value);
  if (!value) return;
  // Just one overlay may show, so the other vanishes at once while this one fades in. Any fade
  // still running is killed before alpha is reset, or it would go on changing the colour.
  other.node().SetActive(false);
  tween::Kill(overlay);
  overlay.color.a = 0;
  tween::Fade(overlay, kDimAlpha, kDimTime);
}

}  // namespace

void Scroll_Overlay_Manager::On_Selecting() {
  Toggle_Settings(false);
  Toggle_Map(false);
}

void Scroll_Overlay_Manager::On_Center(int page) {
  // Pages 0 and 1 clear both overlays; a number outside 0 to 3 leaves them as they are.
  if (page < 0 || page > kMapPage) return;
  Toggle_Settings(page == kSettingsPage);
  Toggle_Map(page == kMapPage);
}

void Scroll_Overlay_Manager::Toggle_Settings(bool value) { Dim(*settings_overlay, *tasks_overlay, value); }

void Scroll_Overlay_Manager::Toggle_Map(bool value) { Dim(*tasks_overlay, *settings_overlay, value); }

void Delayed_Turner::Set_Old_Scroll() { old_Scroll = scroll->selectedPage(); }

void Delayed_Turner::Toggle(bool value) {
  if (!scroll || !scroll->enabled()) return;
  // The page check is part of the delay: 0.5 becomes 0.1 before the check and 0.4 after it.
  // Switching off with only_on gives -0.1, so the switch comes with the check.
  const float wait = (only_on && !value ? 0 : delay) - kPageCheckDelay;
  After(kPageCheckDelay, [this, value, wait] {
    if (!IsScrollShown()) return;
    // Still on the old page means there is no movement to wait for.
    if (scroll->centredPage() == old_Scroll || wait <= 0) {
      Switch(value);
    } else {
      After(wait, [this, value] { Switch(value); });
    }
  });
}

bool Delayed_Turner::IsScrollShown() const { return scroll && scroll->node().IsActive(); }

void Delayed_Turner::Switch(bool value) {
  // Asked again because the scroll view may have been hidden during the wait.
  if (!IsScrollShown()) return;
  for (const auto& target : targets) target->SetActive(value);
  if (value) buttonPress();
}

void Cutscene_Tester::Show(Ref<Node> cut, float seconds) {
  node().SetActive(true);
  cut->SetActive(true);
  After(seconds, [this, cut] {
    cut->SetActive(false);
    node().SetActive(false);
  });
}

}  // namespace game
