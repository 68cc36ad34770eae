// One prop of the location: buying it, its three options, its saved record, and its row and dot.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "meta/diorama/location_set.hpp"
#include "meta/upgrades/upgrade_save_data.hpp"

namespace game {

enum class ResourceType;
class Upgrade_Animated_Holder;
class Upgrade_Dot;
class Upgrade_UI_Item;
class Upgrades_Manager;

struct Upgrade_Individual_Data {
  std::string upgrade_name;
  int upgrade_id = 0;
  // The prop in its plain look, for its row.
  Picture picture;
  Bounds bounds;
  // The dot's place and the close-up are worked out from `bounds`.
  Vec2 dot_pos{0};
  Vec3 rotUpgr = kZero;
  float fovUpgr = 28;
  float timeToZoom = 1.3f;
  float timeToWait = 1.6f;
};

struct Customization_Class {
  int is_unlocked = 0;
  int price = 0;
  Ref<Node> mesh_to_show;
  std::vector<Color> swatch;
  // The prop in this option's look, for its card.
  Picture picture;
};

class Upgrade_Individual_Module : public Component {
 public:
  using Customization_Class = game::Customization_Class;
  using Upgrade_Save_Data = game::Upgrade_Save_Data;

  static std::optional<Upgrade_Save_Data> GetSpecificUpgradeData(std::string_view locationID, int upgradeID) {
    return Upgrade_Save_Data::Load(locationID, upgradeID);
  }

  void Buy_Upgrade();
  void Factually_Unlock_Item();
  // The reveal of a bought prop.
  void Unlock_This_Item();
  void Recheck_Item_Ui_State();
  void RecheckStarsIndicators();
  void Inject_Dot_Data() const;
  void Save_This_Upgrade_Data();
  bool IsDone() const { return is_unlocked == 1 && is_painted == 1; }

  // Previews an option and makes it the chosen one.
  void Unlock_Customization(int id);
  void View_Customization(const Customization_Class& option, bool isCancel, bool isInitialize);
  // The accept button: applies the chosen option when it is owned, and buys it otherwise.
  void Buy_Customize();
  // The reward of an advert, whichever card is chosen by the time it ends.
  void Buy_Advert_Option();
  void Cancel_Customize();
  // Of the look on show.
  Upgrade_Animated_Holder& Holder() const;

  static ResourceType GetCustomizationResourceType(int index);
  OwnedOptions Owned() const;
  int GetUnlockedCustomizationCount() const { return Owned().Count(); }
  bool CanBeBought() const { return Owned().CanBuy(customization_state); }
  bool IsLocked() const { return Owned().IsLocked(customization_state); }
  Customization_Class& selected_upgrade() { return Customization_Options.at(customization_state); }

  // For trying out another dot or close-up: what they capture lasts as long as the scene.
  // The dot follows the pointer until the return key puts it down.
  void Start_Creation_Of_Dot();
  void Save_New_Dot_Data();
  void Save_New_Camera_Data();

  Upgrade_Individual_Data upgrade_data;
  // Holds the looks; hidden until the prop is bought.
  Ref<Node> model;
  // The look before any option.
  Ref<Node> mesh_to_hide;
  Ref<Node> particle;
  Ref<Node> buy_customization_particle;
  std::array<Customization_Class, kOptionCount> Customization_Options;

  int is_unlocked = 0;
  int is_painted = 0;
  int price = 0;
  // The option chosen now, and the one last applied.
  int customization_state = 0;
  int old_State = 0;

  Ref<Upgrades_Manager> upgr_manag;
  Ref<Upgrade_UI_Item> ui_itm;
  Ref<Upgrade_Dot> dedicated_dot;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void InitializeUpgrade();
  void Create_Dot_Object();
  void Load_This_Upgrade_Data();
  // With `paintTr` the row offers the first option in place of the prop.
  void RefreshPrice(bool paintTr);
  void RefuseUpgrade();
  void Rebuy_Sequence();
  void Commit();

  void TryBuyOption();
  void Buy_Function();
  void LeaveCloseUp() const;
  void DoToolTipNoResource(ResourceType resourceType);
  void Set_To_Default_State();
  void ShowLook(Ref<Node> look);
  void Punch() const;

  std::string _locationId;
  bool wait_for_rebuy = false;
  bool _isDraggingDot = false;
  Ref<Node> _shownLook;
};

}  // namespace game
