/*
 * Drives a panel's life from its node's activity. Activation runs `OnEnable`, which closes the
 * other closeable panels, plays the opening and turns board input off; `Close` only starts a
 * shrink, whose end deactivates the node, and `OnDisable` then cleans up and passes on to the next
 * panel or lowers the overlay. The shared `opened` list tells a panel going away whether a newer
 * one has taken over.
 */
#include "ui/panels/panel.hpp"

#include "audio/the.hpp"
#include "board/tiles/tile_touch.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

constexpr float kFadeDelay = 0.03f;
constexpr float kShrunkScale = 0.25f;

// Oldest first.
Global<Refs<Panel>> opened;

void ShowNode(Node& node) {
  if (const Ref<Panel> panel = node.Get<Panel>()) return panel->Show();
  node.SetActive(true);
}

}  // namespace

void Panel::OnAttach() { _panelCanvasGroup = node().Get<CanvasGroup>(); }

void Panel::Show() {
  // A node still shrinking is active, so activating it would not run `OnEnable`; the opening steps
  // are called directly instead.
  if (!IsClosing() || !node().activeSelf()) return node().SetActive(true);
  DisplaceOthers();
  Open();
}

void Panel::OnEnable() {
  DisplaceOthers();
  Open();
  FadeIn();
  SetBoardInput(false);
}

void Panel::DisplaceOthers() {
  // The last close left the panel with no size.
  _shrink.Kill();
  node().SetLocalScale(1);
  SetAnswering(true);

  // Removes dead entries and this panel's old one, so that it is listed once, as the newest.
  std::erase_if(*opened, [this](const Ref<Panel>& panel) { return !panel || panel.get() == this; });
  opened->emplace_back(this);
  // Its own listener must go before `CLOSE` is raised, or the panel would close itself while
  // opening.
  CLOSE.Remove(_closeListener);
  CLOSE();
  if (!closeable) return;
  _closeListener = CLOSE.Add(this, [this] {
    if (IsLive()) Close();
  });
}

// With A and then B opened, A is displaced while B is live, and B is not. A panel that is not
// listed never is.
bool Panel::IsDisplaced() const {
  const auto own = std::ranges::find(*opened, this, &Ref<Panel>::get);
  return own != opened->end() &&
         std::any_of(own + 1, opened->end(), [](const Ref<Panel>& newer) { return newer && newer->IsLive(); });
}

void Panel::FadeIn() {
  if (_panelCanvasGroup) tween::Fade(*_panelCanvasGroup, 1, UIAnimationSettings::kFadeTime).Delay(kFadeDelay);
}

void Panel::SetBoardInput(bool on) {
  if (TileTouch::instance) TileTouch::instance->node().SetActive(on);
}

void Panel::Open() {
  _shrink.Kill();
  SetAnswering(true);
  OpenAnimation();
  OnOpen();
}

void Panel::OpenAnimation() {
  node().SetLocalScale(1);
  CommonAnimations::PopInOneByOne(animation_target);
}

void Panel::Close() {
  if (IsClosing()) return;
  if (node().IsActive()) The::Sounds().defaultPanelHide.Play();
  CloseAnimation();
  OnClose();
}

void Panel::SetAnswering(bool on) {
  if (_panelCanvasGroup) _panelCanvasGroup->interactable = on;
}

void Panel::CloseAnimation() {
  node().SetLocalScale(1);
  // A closing panel has made its decision: its buttons still catch taps, and ignore them.
  SetAnswering(false);
  // Deactivation waits for the end of the shrink and is what triggers `OnDisable`; until then
  // `IsClosing` is true.
  _shrink =
      tween::Scale(node(), kShrunkScale, UIAnimationSettings::kShrinkTime).Ease(ease::InCubic).OnComplete(this, [this] {
        SetAnswering(true);
        node().SetLocalScale(0);
        node().SetActive(false);
      });
}

void Panel::OnDisable() {
  const bool displaced = IsDisplaced();
  _shrink.Kill();
  SetAnswering(true);
  if (!displaced) SetBoardInput(true);
  if (_panelCanvasGroup) {
    tween::Kill(_panelCanvasGroup);
    _panelCanvasGroup->alpha = 0;
  }
  CLOSE.Remove(_closeListener);
  // Taken out of the field first, so the follow-up opens once and not after every later closing.
  if (const Ref<Node> next = std::exchange(_panel_to_open, {})) return ShowNode(*next);
  if (closeOverlayOnDisable && !_openPanelOnExit && !displaced) Overlay::CLOSE();
}

// A bare node stands in as the next panel: showing it displays nothing, yet `OnDisable` returns
// before it reaches the overlay.
void Panel::SetEmptyPanel() { _panel_to_open = Node::Create("no_panel"); }

void Panel::OnClick_Exit() {
  if (const Ref<Node> next = std::exchange(_openPanelOnExit, {})) ShowNode(*next);
}

void Panel_Extended::OnEnable() {
  Panel::OnEnable();
  Overlay::OPEN(OverlayType::DEFAULT);
  The::Sounds().defaultPanelShow.Play();
}

void Panel_Extended_None::OnEnable() {
  // `Open` is skipped, so `OnOpen` is not raised. The alpha must be set by hand, because
  // `OnDisable` leaves it at 0.
  DisplaceOthers();
  if (_panelCanvasGroup) _panelCanvasGroup->alpha = 1;
  SetBoardInput(false);
  Overlay::OPEN(OverlayType::DEFAULT);
}

void Panel_Extended_None::Overlay_Close() { Overlay::CLOSE(); }

}  // namespace game
