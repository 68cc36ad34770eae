/*
 * Takes a prop from its saved record through purchase and reveal. On creation it joins the
 * manager's list, builds its row and dot, loads the record and sets both widgets from
 * `is_unlocked` and `is_painted`. Paying for the prop changes neither flag: it takes the gems and
 * starts the camera move, and the unlocking methods later set `is_unlocked` and save.
 * `Recheck_Item_Ui_State` brings the row and dot back in line with the flags, so it has to follow
 * a change to them.
 */
#include "meta/upgrades/upgrade_individual_module.hpp"

#include "audio/the.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "level/master/master_mode.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/effects.hpp"
#include "meta/loader.hpp"
#include "meta/upgrades/upgrade_dot.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game {

namespace {

constexpr float kRebuyLockTime = 2;
constexpr float kRevealTime = 0.9f;
constexpr Easing kRevealEase = ease::OutElastic{1, 0.45f};

}  // namespace

void Upgrade_Individual_Module::OnCreate() {
  upgr_manag = Upgrades_Manager::Instance;
  // Without a manager the prop joins no list and gets neither row nor dot.
  if (upgr_manag) InitializeUpgrade();
}

void Upgrade_Individual_Module::InitializeUpgrade() {
  upgr_manag->upgrades_list.emplace_back(this);
  _locationId = Loader::instance->currentLvl;

  ui_itm = Instantiate(BuildUpgradeRow, *upgr_manag->upgrade_ui_objects_container).Get<Upgrade_UI_Item>();
  ui_itm->Describe(upgrade_data);
  Create_Dot_Object();
  // The recheck reads the flags loaded here and writes to both the row and the dot, so it has to
  // come last of the four.
  Load_This_Upgrade_Data();
  Recheck_Item_Ui_State();
}

void Upgrade_Individual_Module::Create_Dot_Object() {
  dedicated_dot = Instantiate(BuildUpgradeDot, *upgr_manag->upgrade_ui_dots_container).Get<Upgrade_Dot>();
  dedicated_dot->Attach(*this);
}

// The dots slide in with their page, whose centre a notch pushes below the screen's.
void Upgrade_Individual_Module::Inject_Dot_Data() const {
  Node& dot = dedicated_dot->node();
  // With a dot meant for y 100 and a parent at -40, the local y becomes 140, which puts the dot
  // back at 100 on an unscaled page.
  dot.SetLocalPosition({upgrade_data.dot_pos.x, upgrade_data.dot_pos.y - dot.parent()->position().y, 0});
}

void Upgrade_Individual_Module::Load_This_Upgrade_Data() {
  // A prop without a record starts from the defaults: not bought, no option owned, option 0
  // current.
  const auto record = GetSpecificUpgradeData(_locationId, upgrade_data.upgrade_id).value_or(Upgrade_Save_Data{});
  const OwnedOptions owned = record.Owned();
  for (int i = 0; i < kOptionCount; ++i) Customization_Options[i].is_unlocked = owned.flags[i] ? 1 : 0;
  is_unlocked = record.is_unlocked > 0 ? 1 : 0;
  // Customised without an option, a prop would lose its row and keep the location from ever being finished.
  is_painted = record.is_painted > 0 && owned.Count() > 0 ? 1 : 0;
  customization_state = old_State = record.current_custom;

  // The saved choice is shown only if it is owned. A fresh record names option 0 without owning
  // it, and so gets the plain look.
  ShowLook(owned.flags[old_State] ? selected_upgrade().mesh_to_show : mesh_to_hide);
  model->SetActive(is_unlocked == 1);
}

void Upgrade_Individual_Module::Save_This_Upgrade_Data() {
  Upgrade_Save_Data record{.is_unlocked = is_unlocked, .is_painted = is_painted, .current_custom = customization_state};
  record.SetOwned(Owned());
  record.Save(_locationId, upgrade_data.upgrade_id);
}

void Upgrade_Individual_Module::Buy_Upgrade() {
  // After payment the prop still counts as unbought until an unlocking method runs, so this lock
  // turns further presses away for two seconds.
  if (wait_for_rebuy) return;
  if (!Wallet().TryRemove(ResourceType::Gem, price, ResourceFlow::UPGRADE)) {
    RefuseUpgrade();
    return;
  }
  The::Sounds().spendGem.Play();
  Rebuy_Sequence();
  upgr_manag->Toggle_Upgrade_Ui_Objects(false);
  ui_itm->Fly_Away();
  Camera_Controller::Instance->Upgrades_Transition_From_Panel(this, false);
  Tutorial_Upgrades::SendAnalytics(TutorialType::UPGRADE_BUY);
  GameAnalytics::TrackUpgradePurchase(upgrade_data.upgrade_name, ResourceType::Gem, price, 0);
}

void Upgrade_Individual_Module::RefuseUpgrade() {
  // Master mode keeps the panel open and only points at the button. Otherwise the panel makes way
  // for the gem refill, whose `reenable_upgrade` is set before it appears.
  if (MasterMode::IsMasterMode()) {
    TooltipManager::TryStart(TooltipType::UPGRADE_NO_GEMS, ui_itm->button->node());
    return;
  }
  upgr_manag->upgr_panel->Hide();
  RefillGems_Panel::Instance->reenable_upgrade = true;
  RefillGems_Panel::Instance->Appear();
}

void Upgrade_Individual_Module::Rebuy_Sequence() {
  if (wait_for_rebuy) return;
  wait_for_rebuy = true;
  After(kRebuyLockTime, [this] { wait_for_rebuy = false; });
}

// Records the purchase without touching the model, row or dot. `Unlock_This_Item` does the visible
// part and saves again, which is harmless as the flag is already 1.
void Upgrade_Individual_Module::Factually_Unlock_Item() {
  is_unlocked = 1;
  Save_This_Upgrade_Data();
}

void Upgrade_Individual_Module::Unlock_This_Item() {
  is_unlocked = 1;
  ReplayEffect(particle);
  model->SetActive(true);
  // The model has to start from nothing for the elastic growth to be seen.
  model->SetLocalScale(0);
  tween::Scale(*model, 1, kRevealTime).Ease(kRevealEase);
  Commit();
}

void Upgrade_Individual_Module::Commit() {
  Save_This_Upgrade_Data();
  upgr_manag->Get_Current_Pocket(false);
  upgr_manag->Reorganize_Upgrades_Ui();
  Recheck_Item_Ui_State();
}

void Upgrade_Individual_Module::Recheck_Item_Ui_State() {
  Event<>& press = ui_itm->button->buttonPress;
  // This method runs again after each change, so the old handler must go first. Otherwise one
  // press would both buy the prop and open its customisation.
  press.RemoveAll();
  // The flags 0 and 0 offer the prop itself, 1 and 0 turn the row into an offer to customise, and
  // 1 and 1 take the row off the list.
  if (is_unlocked == 0) {
    RefreshPrice(false);
    press.Add(this, &Upgrade_Individual_Module::Buy_Upgrade);
  } else if (is_painted == 0) {
    RefreshPrice(true);
    press.Add(this, [this] { Camera_Controller::Instance->Upgrades_Transition_From_Panel(this, true); });
  } else {
    ui_itm->node().SetActive(false);
  }
  dedicated_dot->ShowCustomised(is_painted == 1);
  RecheckStarsIndicators();
}

void Upgrade_Individual_Module::RefreshPrice(bool paintTr) {
  // Buying has flown the button away, so the row needs restoring before it can offer
  // customisation. A row still on sale is left alone, because restoring it would clear `is_hidden`
  // and cancel its entrance.
  if (paintTr) ui_itm->Restore();
  ui_itm->buy_text->SetText(paintTr ? "Upgrade" : "Buy");
  ui_itm->price_text->SetText(std::to_string(paintTr ? Customization_Options.front().price : price));
  ui_itm->target_Counter->tone = paintTr ? Upgrade_UI_Item::customize_State : Upgrade_UI_Item::buy_State;
}

void Upgrade_Individual_Module::RecheckStarsIndicators() { dedicated_dot->ShowStars(Owned().Stars()); }

}  // namespace game
