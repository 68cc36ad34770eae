#include "tools/debug/debug_puzzle.hpp"

#include "audio/the.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/widgets/text.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"

namespace game {
namespace {

void Customize(Upgrade_Individual_Module& upgrade, Upgrades_Manager& manager) {
  const int option = upgrade.customization_state;
  const int stars = Customization_Manager::GetStarRewardCount(upgrade);
  Wallet().Add(ResourceType::Star, stars, ResourceFlow::CUSTOMIZATION);
  GameAnalytics::TrackUpgradeCustomization(upgrade.upgrade_data.upgrade_name, option,
                                           Upgrade_Individual_Module::GetCustomizationResourceType(option),
                                           upgrade.selected_upgrade().price, stars);
  Tutorial_Upgrades::SendAnalytics(TutorialType::UPGRADE_CUSTOMIZE);

  upgrade.selected_upgrade().is_unlocked = 1;
  upgrade.is_painted = 1;
  upgrade.old_State = option;
  upgrade.Save_This_Upgrade_Data();
  manager.Get_Current_Pocket(false);
  manager.Reorganize_Upgrades_Ui();
  upgrade.Recheck_Item_Ui_State();
  upgrade.View_Customization(upgrade.selected_upgrade(), false, false);
  upgrade.buy_customization_particle->SetActive(true);
}

}  // namespace

void Debug_Puzzle::Tutorial_Debug_On() { DebugPuzzleScene::TutorialDebugOn(); }

void Debug_Puzzle::Tutorial_Debug_Off() { DebugPuzzleScene::DebugSkipTutorial(**_userProfile); }

void Debug_Puzzle::Add_boosters_Debug() { Boosters_Currency::DebugAddBoosters(); }

void Debug_Puzzle::ShowResourcesInPuzzle() {
  V::Save(A::DEBUG_SHOW_RESOURCES, V::GetInt(A::DEBUG_SHOW_RESOURCES) == 1 ? 0 : 1);
}

void Debug_Puzzle::OnEnable() {
  isPanelActive = true;
  TooltipManager::TryStop();
}

void Debug_Puzzle::StartEditor() { Game::Instance()->ScenesSystem().LoadScene(Scene::Editor); }

void Debug_Puzzle::CompleteAllLocationTasks() {
  PanelToggle(false);
  Upgrades_Manager& manager = *Upgrades_Manager::Instance;
  for (const auto& upgrade : Refs<Upgrade_Individual_Module>(manager.upgrades_list)) UnlockNextUpgrade(*upgrade, true);
  if (IsUpgradesView(Camera_Controller::Instance->currentType)) manager.Show_All_Dots();
  The::Sounds().buy_customization.Play();
}

void Debug_Puzzle::UnlockNextUpgrade(Upgrade_Individual_Module& upgrade, bool unlockCustomization) {
  Upgrades_Manager& manager = *Upgrades_Manager::Instance;
  Location_Progress_Bar& bar = *manager.locationProgressBar;
  if (bar.currentValue == bar.maximumValue) return;

  if (upgrade.is_unlocked == 0) {
    GameAnalytics::TrackUpgradePurchase(upgrade.upgrade_data.upgrade_name, ResourceType::Gem, upgrade.price, 0);
    Tutorial_Upgrades::SendAnalytics(TutorialType::UPGRADE_BUY);
    upgrade.Unlock_This_Item();
  }
  if (unlockCustomization && upgrade.is_painted == 0) Customize(upgrade, manager);
  bar.Check_For_Slider_Change();
}

void Debug_switch_loc::Select(int index) {
  if (index < 0 || index >= std::ssize(AllLocations())) return;
  selected_id = index;
  location_name->SetText(AllLocations()[index].locationName);
}

void Debug_switch_loc::go_new_loc() {
  if (DebugPuzzleScene::IsDebugEnabledInRemote())
    Loader::instance->Go_To_Location(AllLocations()[selected_id].locationName);
}

}  // namespace game
