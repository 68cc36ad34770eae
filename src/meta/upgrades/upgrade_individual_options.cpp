// The half of `Upgrade_Individual_Module` that previews, buys and applies the prop's options.
#include "audio/the.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/motion/tweens.hpp"
#include "level/master/master_mode.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/customization/upgrade_animated_holder.hpp"
#include "meta/customization/upgrade_item_view.hpp"
#include "meta/effects.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game {

namespace {

constexpr Vec3 kPunch{-0.1f, 0.2f, 0.1f};
constexpr float kPunchTime = 0.3f;

Customization_Manager& OptionsPanel() { return *Customization_Manager::Instance; }

void PointAtAccept(TooltipType tooltip) { TooltipManager::TryStart(tooltip, OptionsPanel().accept_btn->node()); }

}  // namespace

ResourceType Upgrade_Individual_Module::GetCustomizationResourceType(int index) {
  // Every option but `kCoinOption` is priced in gems.
  return index == kCoinOption ? ResourceType::Coin : ResourceType::Gem;
}

OwnedOptions Upgrade_Individual_Module::Owned() const {
  OwnedOptions owned;
  for (int i = 0; i < kOptionCount; ++i) owned.flags[i] = Customization_Options[i].is_unlocked == 1;
  return owned;
}

void Upgrade_Individual_Module::Unlock_Customization(int id) {
  // Previewing needs no ownership. `old_State` stays as it was, which is what lets
  // `Cancel_Customize` find its way back.
  View_Customization(Customization_Options.at(id), false, false);
  customization_state = id;
  upgr_manag->Hide_All_Dots();
}

// `isCancel` leaves out the punch, for a return to an earlier look, and `isInitialize` leaves the
// holder alone.
void Upgrade_Individual_Module::View_Customization(const Customization_Class& option, bool isCancel,
                                                   bool isInitialize) {
  ShowLook(option.mesh_to_show);
  // Only the panel ever lets go again.
  if (!isInitialize && OptionsPanel().CurrentProp() == this) Holder().Do_Stuff();
  if (!isCancel) Punch();
}

void Upgrade_Individual_Module::Set_To_Default_State() {
  ShowLook(mesh_to_hide);
  Punch();
}

// Switches each look by comparing it with the wanted one, so the previous look goes off in the
// same pass. `_shownLook` must be kept current because `Holder` reads it.
void Upgrade_Individual_Module::ShowLook(Ref<Node> look) {
  _shownLook = look;
  mesh_to_hide->SetActive(mesh_to_hide == look);
  for (const auto& option : Customization_Options) option.mesh_to_show->SetActive(option.mesh_to_show == look);
}

void Upgrade_Individual_Module::Punch() const {
  // A second punch could begin while the first is running. Stopping that one and resetting the
  // scale keeps the model from settling at an in-between size.
  tween::Kill(model);
  model->SetLocalScale(1);
  tween::PunchScale(*model, kPunch, kPunchTime);
}

Upgrade_Animated_Holder& Upgrade_Individual_Module::Holder() const {
  // Needs `ShowLook` to have run, with a look that carries this component.
  return *_shownLook->Get<Upgrade_Animated_Holder>();
}

void Upgrade_Individual_Module::Buy_Customize() {
  // A disabled panel only gets a tooltip. An owned option is applied free of charge, and an
  // unowned one is bought if no purchase lock is running and the rules allow it. Failing that
  // nothing is bought, but the holder still ends its customising.
  if (OptionsPanel().is_disabled) {
    PointAtAccept(TooltipType::CUSTOMIZATION_ACCEPT);
  } else if (selected_upgrade().is_unlocked == 1) {
    Buy_Function();
  } else if (!wait_for_rebuy && CanBeBought()) {
    TryBuyOption();
  }
  Holder().End_Customize();
}

void Upgrade_Individual_Module::Buy_Advert_Option() {
  // Ownership may have changed while the advert ran, so it is checked again here. An option
  // already owned or not yet open to buying ends the call.
  if (Owned().flags[kAdvCustomizationIndex] || !Owned().CanBuy(kAdvCustomizationIndex)) return;
  // `TryBuyOption` charges for and unlocks whatever `customization_state` names, so the advert's
  // card is first chosen through its own click handler.
  if (customization_state != kAdvCustomizationIndex)
    OptionsPanel().choices[kAdvCustomizationIndex]->OnSelectUpgradeButtonClick();
  TryBuyOption();
  Holder().End_Customize();
}

void Upgrade_Individual_Module::TryBuyOption() {
  const ResourceType currency = GetCustomizationResourceType(customization_state);
  const int cost = selected_upgrade().price;
  if (!Wallet().TryRemove(currency, cost, ResourceFlow::CUSTOMIZATION)) {
    DoToolTipNoResource(currency);
    return;
  }
  // The reward is worked out from the prop as it stands before `Buy_Function` marks the option as
  // owned.
  const int stars = Customization_Manager::GetStarRewardCount(*this);
  Wallet().Add(ResourceType::Star, stars, ResourceFlow::CUSTOMIZATION);
  Rebuy_Sequence();
  // Both camera flags are set before `Buy_Function` hands over to the panel.
  Camera_Controller::Instance->show_cheer = true;
  Camera_Controller::Instance->isCustom = true;
  Buy_Function();
  The::Sounds().buy_customization.Play();
  Tutorial_Upgrades::SendAnalytics(TutorialType::UPGRADE_CUSTOMIZE);
  GameAnalytics::TrackUpgradeCustomization(upgrade_data.upgrade_name, customization_state, currency, cost, stars);
}

void Upgrade_Individual_Module::Buy_Function() {
  // Has to be read before the flag is set below, since it decides the ending: a new purchase plays
  // its effect and passes to `ItemBought`, while an option owned already leaves the close-up at
  // once.
  const bool newlyBought = selected_upgrade().is_unlocked == 0;
  selected_upgrade().is_unlocked = 1;
  is_painted = 1;
  // From now on a cancel returns to this option.
  old_State = customization_state;
  Commit();

  if (newlyBought) {
    ReplayEffect(buy_customization_particle);
    OptionsPanel().ItemBought();
  } else {
    OptionsPanel().AnimationCustomizationEnd();
    LeaveCloseUp();
  }
}

void Upgrade_Individual_Module::Cancel_Customize() {
  TooltipManager::TryStop();
  // With option 1 applied and option 2 on preview, the state goes from 2 back to 1 and option 1's
  // look returns. If nothing was ever applied, `old_State` is an unowned 0 and the plain look
  // comes back.
  customization_state = old_State;
  if (selected_upgrade().is_unlocked == 1) {
    View_Customization(selected_upgrade(), true, false);
    Recheck_Item_Ui_State();
  } else {
    Set_To_Default_State();
  }
  // `Holder` belongs to the look on show, so this follows the switch of looks.
  Holder().End_Customize();
  LeaveCloseUp();
}

void Upgrade_Individual_Module::LeaveCloseUp() const {
  OptionsPanel().HolderToggle(false);
  Camera_Controller::Instance->End_Upgrade_Cam_Sequence(upgrade_data.timeToZoom);
}

void Upgrade_Individual_Module::DoToolTipNoResource(ResourceType resourceType) {
  Camera_Controller& camera = *Camera_Controller::Instance;
  camera.is_dot_customize = true;
  const bool preview = camera.GetPreviewState();

  if (resourceType == ResourceType::Gem) {
    if (preview || MasterMode::IsMasterMode()) {
      PointAtAccept(TooltipType::CUSTOMIZATION_NO_GEMS);
      return;
    }
    RefillGems_Panel::Instance->reenable_customize = true;
    RefillGems_Panel::Instance->Appear();
  } else {
    // Missing coins lead to the shop instead of the gem refill. During a preview, without a shop
    // panel or when the shop can't open, the player gets just the tooltip.
    if (preview || !InApp_Panel::Instance || !InApp_Panel::CanOpen()) {
      PointAtAccept(TooltipType::CONTINUE_NO_COINS);
      return;
    }
    InApp_Panel::Instance->reenable_customize = true;
    InApp_Panel::Instance->OpenInApp(false);
  }
}

}  // namespace game
