/*
 * Wires the footer's tabs to the camera controller and follows what the controller announces. A
 * press only asks for a transition; the tab, canvas order and screen report change when
 * onViewTransitionStart fires, so transitions begun elsewhere update the bar too. OnCreate wires
 * the tabs it finds in available_buttons, so the list must be filled before it runs.
 */
#include "meta/map/footer_bar_manager.hpp"

#include "engine/widgets/canvas.hpp"
#include "meta/camera/camera_controller.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/theme/order.hpp"

namespace game {

namespace {

// Still under the dialogs that the shop opens.
constexpr int kAboveShopOrder = order::kDialogs - 1;
constexpr float kLoweringDelay = 0.1f;
constexpr float kPopTime = 0.25f;

// The shop reports itself.
ScreenType ScreenOf(ViewTransitionTypes view) {
  using enum ViewTransitionTypes;
  switch (view) {
    case HOME:
    case PREVIEW_HOME:
      return ScreenType::HOME;
    case UPGRADES:
    case PREVIEW_UPGRADES:
      return ScreenType::TASKS;
    case SETTINGS:
      return ScreenType::SETTINGS;
    case LOCATIONS:
      return ScreenType::LOCATIONS;
    case INAPP:
      break;
  }
  // NONE tells OnViewTransition that there is nothing to report.
  return ScreenType::NONE;
}

}  // namespace

void Footer_Bar_Manager::OnCreate() {
  Instance = this;
  for (const auto& tab : available_buttons) {
    // The view is copied here, so a later change of tab->type would not change where the press
    // leads.
    tab->buttonPress.Add(this, [view = tab->type] { Camera_Controller::Instance->ViewTransitionFunction(view); });
    tab->untoggleOthers.Set(this, [this](UI_BUTTON& chosen) { UntoggledOthers(chosen); });
  }
}

void Footer_Bar_Manager::OnEnable() {
  Camera_Controller::Instance->onViewTransitionStart.Add(this, &Footer_Bar_Manager::OnViewTransition);
}

void Footer_Bar_Manager::OnDisable() {
  if (Camera_Controller::Instance) Camera_Controller::Instance->onViewTransitionStart.Remove(this);
}

void Footer_Bar_Manager::OnViewTransition(ViewTransitionTypes type) {
  // A view without a tab on this bar toggles nothing, but the sorting and the report below still
  // happen.
  for (const auto& tab : available_buttons) {
    if (tab->type == type) tab->ToggleFooterSequence();
  }
  FooterSorter(type);
  if (ScreenOf(type) != ScreenType::NONE) GameAnalytics::TrackScreenDisplay(ScreenOf(type));
}

void Footer_Bar_Manager::FooterSorter(ViewTransitionTypes type) {
  // Drops a lowering still pending; otherwise opening the shop within 0.1 seconds of another
  // transition would let the old timer put the bar back to its resting order over the open shop.
  changeSortingOrderTween.Kill();
  if (type == ViewTransitionTypes::INAPP) {
    footerCanvas->order = kAboveShopOrder;
  } else {
    changeSortingOrderTween = After(kLoweringDelay, [this] { footerCanvas->order = kRestingOrder; });
  }
}

void Footer_Bar_Manager::UntoggledOthers(const UI_BUTTON& uibc) {
  for (const auto& tab : available_buttons) {
    // Tabs are told apart by address, and those already off are left alone.
    if (tab.get() != &uibc && tab->toggled) tab->UntoggleFooterSequence();
  }
}

void Footer_Bar_Manager::Toggle_Manager(bool value) { node().SetActive(value); }

void Footer_Bar_Manager::Toggle_Manager_Anim(bool value) {
  CommonAnimations::PopIn(node(), 0, kPopTime);
  node().SetActive(value);
}

}  // namespace game
