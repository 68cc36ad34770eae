// The props of the location on show, their task groups, and the part of the home screen that serves them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/prelude.hpp"
#include "meta/camera/view_transition_types.hpp"
#include "meta/upgrades/upgrade_save_data.hpp"
#include "meta/upgrades/upgrades_data.hpp"

namespace game {

class Btn_Controller;
class Loader;
class Location_Progress_Bar;
class Upgrade_Dot;
class Upgrade_Individual_Module;
class Upgrade_Panel_Holder;

class Upgrades_Manager : public Component {
 public:
  using Upgrades_Data_Hld = game::Upgrades_Data_Hld;

  static constexpr int UpgradeGemPriceIndex = 0;
  static constexpr int CustomizeGemPriceIndex = 1;
  static constexpr int CustomizeCoinPriceIndex = 2;
  static constexpr int CustomizePuzzlePriceIndex = 3;
  static inline Ref<Upgrades_Manager> Instance;

  // The last entry with that id, else the table's last.
  static UpgradesData Get_UpgradesData(std::string_view locationId);
  static std::vector<std::optional<Upgrade_Save_Data>> GetSpecificLocationUpgradesData(
      std::string_view locationID, const std::vector<int>& upgradeIDs);

  // Once every prop has registered.
  void InitializeUpgrades(Loader& lod);
  Ref<Upgrade_Individual_Module> FindProp(int upgradeId) const;
  void Get_Current_Pocket(bool is_Initialize);
  void Reorganize_Upgrades_Ui();
  int Get_Unlocked_Count();
  void Check_Red_Dot_Condition();

  // Opens the panel, or the next-location dialog on a finished location; or hides the panel.
  void Toggle_Upgrades_Panel(bool value);
  void Toggle_Buttons_Main(bool value);
  void Show_Upgrade_UI();
  void Show_Upgrade_UI_Cutscene();
  void Hide_Upgrade_UI();
  // False clears the screen for a look at the location.
  void Toggle_Eye(bool value);
  void Show_All_Dots();
  void Hide_All_Dots();
  void Toggle_Upgrade_Ui_Objects(bool value);
  void Recheck_All_UI_States();

  Ref<Loader> load;
  Ref<Location_Progress_Bar> locationProgressBar;
  Refs<Upgrade_Individual_Module> upgrades_list;
  UpgradesData upgr_dat;
  // The current task group, in its own order.
  Refs<Upgrade_Individual_Module> pocket_Upgrades;
  int current_pocket = 0;
  // Two more than the bought props: the length of the customers' queue.
  int unlockedItems = 2;

  Ref<Node> upgrade_ui_objects_container;
  Ref<Node> upgrade_ui_dots_container;
  Ref<Upgrade_Panel_Holder> upgr_panel;
  Ref<Image> ribbon_Text;
  Ref<Text> locationTitle;
  Ref<Btn_Controller> upgrade_btn;
  Ref<Btn_Controller> play_btn;
  Ref<Node> upgrade_red_dot;
  Ref<Node> buttons_play_and_tasks;
  Ref<Node> previewCustomizeButton;
  Ref<Node> previewGoBackButton;
  Ref<Node> eye_button_on;
  // Brings the interface back.
  Ref<Node> eye_button_off;
  Ref<Node> footer_bg;
  Ref<Node> header;
  // What the upgrades views lay over the set: the dots and a preview's lock on them.
  Ref<Node> overlay;

 private:
  void OnCreate() override;
  void Decode_Upgrades(std::string_view locationId);
  void Purge_Upgrade_List();
  Refs<Upgrade_Individual_Module> PropsOf(const std::vector<int>& group) const;
  void Get_Upgrades_Prices();
  void Get_Location_Ribbon();
  void FrameProps();

  void OnViewTransitionStartUprades(ViewTransitionTypes type);
  void OnViewTransitionEndUprades(ViewTransitionTypes type);
  void OnViewTransitionEndUpradesFull(ViewTransitionTypes type);
  void RecheckInApp();
  bool IsPreview() const;
  Node& Footer() const;
  void ShowFooter(bool shown);
};

}  // namespace game
