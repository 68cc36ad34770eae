/*
 * Lays the pages out in multiples of the canvas width and shows one by moving the whole strip the
 * opposite way. `AddPanel` places and records the pages, `OnStart` activates them and subscribes
 * to the camera, and each camera change then looks up its page in `Panels`. Both placing and
 * sliding rest on `PageX`, so they agree on where a page is.
 */
#include "ui/frame/view_system.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "meta/camera/camera_controller.hpp"

namespace game {
namespace {

constexpr float kSlideTime = 0.35f;
constexpr float kSlideOvershoot = 0.5f;
// The outermost pages may draw past the strip's ends, which its overshoot uncovers.
constexpr Insets kLeftCornerInsets{.left = -1024};
constexpr Insets kRightCornerInsets{.right = -1024, .top = -256};

// The enum value is the index into the table, so the two must keep the same order. `LEFTCORNER` is
// 1 and gives -2 canvas widths; a value past the table makes `at` throw.
float PageX(ViewPanelAppearType side) {
  constexpr std::array<float, 5> kPagesFromCentre{-1, -2, 1, 2, 0};
  return kPagesFromCentre.at(static_cast<std::size_t>(side)) * kCanvasWidth;
}

// Maps a preview to the view whose page it shares; other views pass through unchanged.
ViewTransitionTypes WithoutPreview(ViewTransitionTypes view) {
  if (view == ViewTransitionTypes::PREVIEW_HOME) return ViewTransitionTypes::HOME;
  return view == ViewTransitionTypes::PREVIEW_UPGRADES ? ViewTransitionTypes::UPGRADES : view;
}

}  // namespace

Node& ViewSystem::AddPanel(std::string name, ViewTransitionTypes type, ViewPanelAppearType appearType) {
  Node& page = AddRect(node(), std::move(name));
  RectOf(page).SetAnchoredPosition({PageX(appearType), 0});
  Panels.push_back(page.Add<ViewSystemPanel>(type, appearType));
  return page;
}

void ViewSystem::OnStart() {
  if (Camera_Controller::Instance) {
    Camera_Controller::Instance->onViewTransitionStart.Add(this, &ViewSystem::OnViewTransitionStart);
  }
  for (const Ref<ViewSystemPanel>& panel : Panels) {
    panel->node().SetActive(true);
    const Ref<Mask> mask = panel->node().Get<Mask>();
    if (mask && panel->appearType == ViewPanelAppearType::LEFTCORNER) mask->insets = kLeftCornerInsets;
    if (mask && panel->appearType == ViewPanelAppearType::RIGHTCORNER) mask->insets = kRightCornerInsets;
  }
}

void ViewSystem::OnViewTransitionStart(ViewTransitionTypes view) {
  for (const Ref<ViewSystemPanel>& panel : Panels) {
    // A page registered for the preview itself matches as well. When no page matches, the strip is
    // left as it is.
    if (panel->type != view && panel->type != WithoutPreview(view)) continue;
    tween::Kill(node());
    // The sign is reversed because the strip moves, not the page: a page at +2 widths is centred
    // with the strip at -2.
    tween::MoveLocal(node(), Axis::X, -PageX(panel->appearType), kSlideTime).Ease(ease::OutBack{kSlideOvershoot});
  }
}

Ref<ViewSystem> BuildViewSystem(Node& safeArea) { return AddRect(safeArea, "views").Add<ViewSystem>(); }

}  // namespace game
