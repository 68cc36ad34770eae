// The half of `Upgrades_Manager` that shows and hides the home screen's parts as the view changes.
#include "core/game.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/locations/locations_model.hpp"
#include "meta/map/footer_bar_manager.hpp"
#include "meta/upgrades/upgrade_dot.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "tutorial/tooltips/tooltip_eye_toggle.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/theme/order.hpp"

namespace game {

namespace {

using enum ViewTransitionTypes;

constexpr int kHeaderBehind = -10;
constexpr float kPopTime = 0.25f;

}  // namespace

// Runs for any change of view. The dots and the eye button come back only when an upgrades view is
// reached, the button at the transition's end and the dots at its full end.
void Upgrades_Manager::OnViewTransitionStartUprades(ViewTransitionTypes /*type*/) {
  eye_button_on->SetActive(false);
  Hide_All_Dots();
}

void Upgrades_Manager::OnViewTransitionEndUprades(ViewTransitionTypes type) {
  Toggle_Buttons_Main(type != SETTINGS && type != INAPP && type != LOCATIONS);
  if (IsUpgradesView(type)) {
    // Prices are read again on each arrival, which also refreshes the items and sorts the rows.
    Get_Upgrades_Prices();
    eye_button_on->SetActive(true);
  }

  if (type != INAPP) {
    RecheckInApp();
  } else if (InApp_Panel::Instance) {
    // Marks the shop panel as belonging to the footer, which is what lets RecheckInApp close it on
    // arrival at another view.
    InApp_Panel::Instance->isInFooter = true;
    InApp_Panel::Instance->OpenInApp(true);
  }

  // A view named in none of these three tests leaves the header's order as it was.
  if (type == HOME || type == UPGRADES || type == PREVIEW_HOME) HeaderControls::Reset();
  if (type == SETTINGS || type == LOCATIONS) HeaderControls::Shift(kHeaderBehind);
  if (type == PREVIEW_UPGRADES) HeaderControls::Shift(order::kLiftedHeader);
  HeaderControls::ToggleElement(HeaderControls::kLocationProgress, IsUpgradesView(type));
}

void Upgrades_Manager::OnViewTransitionEndUpradesFull(ViewTransitionTypes type) {
  // The camera is asked again, so a late end for a view that is no longer current does not bring
  // up dots over another one.
  if (IsUpgradesView(type) && Camera_Controller::Instance->CheckCurrentType(type)) Show_All_Dots();
}

void Upgrades_Manager::RecheckInApp() {
  // A panel that is not marked as in the footer is left alone.
  if (InApp_Panel::Instance && InApp_Panel::Instance->isInFooter) InApp_Panel::Instance->CloseInApp();
}

// Counts as not a preview until InitializeUpgrades has set load.
bool Upgrades_Manager::IsPreview() const { return load && load->is_preview; }

Node& Upgrades_Manager::Footer() const {
  return IsPreview() ? *Loader::instance->footer_preview : *Loader::instance->footer_gameplay;
}

void Upgrades_Manager::Toggle_Upgrades_Panel(bool value) {
  // Hiding is handled before the finished-location test, so it works there too and opens no
  // dialog.
  if (!value) {
    upgr_panel->node().SetActive(false);
  } else if (Location_Progress_Bar::IsLevelCompleted) {
    Game::Instance()->LocationsModel().ShowLocationUnlockedDialog();
  } else {
    upgr_panel->Appear();
  }
}

// Switches only the pair of buttons that fits the mode; the other pair is not touched.
void Upgrades_Manager::Toggle_Buttons_Main(bool value) {
  if (IsPreview()) {
    previewCustomizeButton->SetActive(value);
    previewGoBackButton->SetActive(value);
  } else {
    play_btn->node().SetActive(value);
    upgrade_btn->node().SetActive(value);
  }
}

// The common step behind showing and hiding the interface. The footer manager, the buttons and the
// background must change together.
void Upgrades_Manager::ShowFooter(bool shown) {
  Footer_Bar_Manager::Instance->Toggle_Manager(shown);
  Toggle_Buttons_Main(shown);
  footer_bg->SetActive(shown);
}

void Upgrades_Manager::Show_Upgrade_UI() { ShowFooter(true); }

void Upgrades_Manager::Show_Upgrade_UI_Cutscene() {
  // The parts are made visible first, and then the animations play on them.
  ShowFooter(true);
  Footer_Bar_Manager::Instance->Toggle_Manager_Anim(true);
  CommonAnimations::PopIn(*footer_bg, 0, kPopTime);
  CommonAnimations::PopIn(*buttons_play_and_tasks, kPopTime, kPopTime);
}

// Also closes the panel, which Show_Upgrade_UI does not open again.
void Upgrades_Manager::Hide_Upgrade_UI() {
  ShowFooter(false);
  Toggle_Upgrades_Panel(false);
}

void Upgrades_Manager::Toggle_Eye(bool value) {
  for (Node* part : {&Footer(), footer_bg.get(), header.get(), overlay.get(), eye_button_on.get()}) {
    part->SetActive(value);
  }
  // Set opposite to eye_button_on, so one of the two is on at a time and the player has a way back
  // once the rest is hidden.
  eye_button_off->SetActive(!value);
  value ? Show_All_Dots() : Hide_All_Dots();
  // The tooltip and the analytics hear only of hiding the interface outside a preview, not of
  // bringing it back.
  if (value || IsPreview()) return;
  TooltipEyeToggle::OnEyeTogglePress();
  GameAnalytics::TrackScreenDisplay(ScreenType::EYE);
}

void Upgrades_Manager::Show_All_Dots() {
  for (const auto& prop : upgrades_list) {
    // A prop that has not been bought gets no dot. Hide_All_Dots needs no such test and switches
    // off the whole list.
    if (prop->is_unlocked == 1) prop->dedicated_dot->Appear();
  }
}

void Upgrades_Manager::Hide_All_Dots() {
  for (const auto& prop : upgrades_list) prop->dedicated_dot->node().SetActive(false);
}

void Upgrades_Manager::Toggle_Upgrade_Ui_Objects(bool value) {
  for (const auto& prop : upgrades_list) prop->ui_itm->SetTouchable(value);
}

void Upgrades_Manager::Recheck_All_UI_States() {
  // Covers the current group only, while Get_Upgrades_Prices refreshes the whole location.
  for (const auto& prop : pocket_Upgrades) prop->Recheck_Item_Ui_State();
}

}  // namespace game
