/*
 * Keeps the props of the current location in step with its data table, and works out which task
 * group is open, what its items cost and when the red dot shows. InitializeUpgrades sets the
 * order: the list is purged first, then the current group is found, and only then are prices set,
 * since pricing ends by sorting that group's rows. The steps share upgrades_list, upgr_dat and
 * pocket_Upgrades. Prices reach UpgradesModel only through Check_Red_Dot_Condition.
 */
#include "meta/upgrades/upgrades_manager.hpp"

#include <limits>

#include "core/game.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/camera/framing.hpp"
#include "meta/loader.hpp"
#include "meta/upgrades/upgrade_dot.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"
#include "meta/upgrades/upgrades_model.hpp"

namespace game {

namespace {

constexpr int kSmallestQueue = 2;
constexpr float kRedDotDelay = 2.5f;

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
  return std::ranges::find(list, item) != list.end();
}

}  // namespace

UpgradesData Upgrades_Manager::Get_UpgradesData(std::string_view locationId) {
  const auto entries = Upgrades_Data_Hld::Configured().upgrade_data;
  // The search runs backwards, so of two entries with one id the later wins. The table must hold
  // at least one entry, because the fallback reads its back.
  const auto found = std::ranges::find(entries.rbegin(), entries.rend(), locationId, &UpgradesData::location_id);
  return found == entries.rend() ? entries.back() : *found;
}

std::vector<std::optional<Upgrade_Save_Data>> Upgrades_Manager::GetSpecificLocationUpgradesData(
    std::string_view locationID, const std::vector<int>& upgradeIDs) {
  // One record per id, in the order given and with repeats kept, so a caller can match records to
  // ids by index.
  std::vector<std::optional<Upgrade_Save_Data>> records;
  for (const int id : upgradeIDs) records.push_back(Upgrade_Save_Data::Load(locationID, id));
  return records;
}

void Upgrades_Manager::OnCreate() { Instance = this; }

void Upgrades_Manager::InitializeUpgrades(Loader& lod) {
  load = lod;
  // Must come first: the later steps read upgr_dat and walk upgrades_list, which by then holds
  // only props this location names.
  Decode_Upgrades(lod.currentLvl);
  Get_Current_Pocket(true);
  Get_Upgrades_Prices();
  Get_Location_Ribbon();
  Get_Unlocked_Count();
  FrameProps();

  Camera_Controller& camera = *Camera_Controller::Instance;
  camera.onViewTransitionStart.Add(this, &Upgrades_Manager::OnViewTransitionStartUprades);
  camera.onViewTransitionEnd.Add(this, &Upgrades_Manager::OnViewTransitionEndUprades);
  camera.onViewTransitionEndFull.Add(this, &Upgrades_Manager::OnViewTransitionEndUpradesFull);
}

void Upgrades_Manager::Decode_Upgrades(std::string_view locationId) {
  upgr_dat = Get_UpgradesData(locationId);
  Purge_Upgrade_List();
}

void Upgrades_Manager::Purge_Upgrade_List() {
  const std::vector<int> ids = upgr_dat.PropIds();
  // Both the loop and the erase use this one test, so the props dropped from the list are the ones
  // whose nodes were destroyed. The row, the dot and the model are listed beside the prop's own
  // node, and each is switched off and destroyed in turn.
  const auto isUnused = [&ids](const auto& prop) { return !Holds(ids, prop->upgrade_data.upgrade_id); };
  for (const auto& prop : upgrades_list) {
    if (!isUnused(prop)) continue;
    for (Node* part : {&prop->ui_itm->node(), &prop->dedicated_dot->node(), prop->model.get(), &prop->node()}) {
      part->SetActive(false);
      part->Destroy();
    }
  }
  std::erase_if(upgrades_list, isUnused);
}

void Upgrades_Manager::Get_Upgrades_Prices() {
  for (const auto& prop : upgrades_list) {
    // Ids count from 1 and rows from 0, so prop 3 reads row 2. The table needs a row for each id
    // in the list, with all four price columns filled.
    const std::vector<int>& row = upgr_dat.prices[prop->upgrade_data.upgrade_id - 1];
    prop->price = row[UpgradeGemPriceIndex];
    prop->Customization_Options[0].price = row[CustomizeGemPriceIndex];
    prop->Customization_Options[kCoinOption].price = row[CustomizeCoinPriceIndex];
    prop->Customization_Options[kAdvCustomizationIndex].price = row[CustomizePuzzlePriceIndex];
    prop->Recheck_Item_Ui_State();
  }
  // Sorted once, after the whole list has its prices and refreshed rows.
  Reorganize_Upgrades_Ui();
}

void Upgrades_Manager::Get_Location_Ribbon() {
  ribbon_Text->picture = Picture(load->current_location_data->location_ribon);
  locationTitle->SetText(load->current_location_data->locationVisualName);
}

void Upgrades_Manager::FrameProps() {
  const CameraPose& view = load->staging.upgrades;
  std::vector<Bounds> bounds;
  // bounds, dots and upgrades_list share one index, so the list must not change between here and
  // the end of the loop.
  for (const auto& prop : upgrades_list) bounds.push_back(prop->upgrade_data.bounds);
  const std::vector<Vec2> dots = framing::PlaceDots(view, bounds);

  for (std::size_t i = 0; i < bounds.size(); ++i) {
    Upgrade_Individual_Data& data = upgrades_list[i]->upgrade_data;
    const CameraPose closeUp = framing::CloseUp(view, bounds[i]);
    data.dot_pos = dots[i];
    // The rotation is stored relative to the upgrades view, not to the world: with the view turned
    // 30 degrees and the close-up 50 about the same axis, the result is 20. The field of view
    // below is stored as it is.
    data.rotUpgr = ToEuler(glm::inverse(FromEuler(view.rotation)) * FromEuler(closeUp.rotation));
    data.fovUpgr = closeUp.fov;
  }
}

// Gives an empty reference when no prop has the id, so test the result before use.
Ref<Upgrade_Individual_Module> Upgrades_Manager::FindProp(int upgradeId) const {
  for (const auto& prop : upgrades_list) {
    if (prop->upgrade_data.upgrade_id == upgradeId) return prop;
  }
  return {};
}

Refs<Upgrade_Individual_Module> Upgrades_Manager::PropsOf(const std::vector<int>& group) const {
  Refs<Upgrade_Individual_Module> props;
  for (const int id : group) {
    const auto prop = FindProp(id);
    // Ids with no prop and repeated ids are skipped: {4, 4, 9} with no prop 9 gives a single prop.
    // The order of the group is kept.
    if (prop && !Holds(props, prop)) props.push_back(prop);
  }
  return props;
}

// Takes the first group that still has an unfinished prop. With groups {1, 2} and {3}, and props 1
// and 2 done, group 1 becomes current. A group with no props counts as done, since all_of is true
// for an empty range. When all groups are done, pocket_Upgrades ends as the last one and
// current_pocket keeps its value.
void Upgrades_Manager::Get_Current_Pocket(bool is_Initialize) {
  const auto before = pocket_Upgrades;
  for (int i = 0; i < std::ssize(upgr_dat.tasks); ++i) {
    pocket_Upgrades = PropsOf(upgr_dat.tasks[i]);
    if (std::ranges::all_of(pocket_Upgrades, [](const auto& prop) { return prop->IsDone(); })) continue;
    current_pocket = i;
    break;
  }

  for (const auto& prop : upgrades_list) {
    prop->ui_itm->node().SetActive(Holds(pocket_Upgrades, prop) && !prop->IsDone());
  }
  // Rows are hidden only when the group really changed during play; the first call merely fills
  // the state in.
  if (is_Initialize || pocket_Upgrades == before) return;
  for (const auto& prop : pocket_Upgrades) prop->ui_itm->Hide();
}

void Upgrades_Manager::Reorganize_Upgrades_Ui() {
  auto rows = pocket_Upgrades;
  // Works on a copy, so pocket_Upgrades keeps the group's own order. Unbought props go first and
  // each half keeps its order: A bought, B and C not, gives B, C, A. Moving each row to the end in
  // turn then leaves the nodes in that same order.
  std::ranges::stable_partition(rows, [](const auto& prop) { return prop->is_unlocked == 0; });
  for (const auto& prop : rows) prop->ui_itm->node().MoveToLast();
}

// Counts the whole location, not just the current group: three bought props give 5.
int Upgrades_Manager::Get_Unlocked_Count() {
  const auto bought = std::ranges::count_if(upgrades_list, [](const auto& prop) { return prop->is_unlocked == 1; });
  unlockedItems = kSmallestQueue + static_cast<int>(bought);
  return unlockedItems;
}

void Upgrades_Manager::Check_Red_Dot_Condition() {
  upgrade_red_dot->SetActive(false);
  // These starting values double as the "nothing left to buy" marks that UpgradesModel tests for.
  int cheapest = std::numeric_limits<int>::max();
  int dearest = 0;
  for (const auto& prop : pocket_Upgrades) {
    const Customization_Class& first = prop->Customization_Options.front();
    if (prop->is_unlocked == 1 && first.is_unlocked == 1) continue;
    // An unbought prop counts at its own price, a bought one at the price of its first option
    // while that is locked. An unbought prop at 30 and a bought one whose first option costs 10
    // give a cheapest of 10 and a dearest of 30.
    const int price = prop->is_unlocked == 1 ? first.price : prop->price;
    cheapest = std::min(cheapest, price);
    dearest = std::max(dearest, price);
  }

  IUpgradesModel& model = Game::Instance()->UpgradesModel();
  model.SetPriceOfCheapestAvailableItem(cheapest);
  model.SetPriceOfMostExpenciveAvailableItem(dearest);
  if (model.IsCheapestAvailableItemAffordable()) After(kRedDotDelay, [this] { upgrade_red_dot->SetActive(true); });
}

}  // namespace game
