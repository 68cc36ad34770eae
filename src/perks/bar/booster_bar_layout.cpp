/*
 * Builds the bar of three booster buttons and the backpack button, and wires them to the
 * components that run them. For each booster one call makes the button with its label, ice, badges
 * and discount tag, hands them to the panel's lists, and then hangs the guards that decide whether
 * a press reaches `use`. The panel keeps the price texts it gets back, so that it can rewrite them
 * when prices change. The booster controller is given the labels only after all three have been
 * made.
 */
#include "perks/bar/booster_bar_layout.hpp"

#include "board/hints/board_conditions.hpp"
#include "level/scenario/condition_scenario_step_index.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/backpack/backpack_layout.hpp"
#include "perks/bar/booster_conditions.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/booster_toggle.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/reminders/panel_perk_reminder_view.hpp"
#include "tutorial/tooltips/btn_tooltip_call.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using namespace theme;

// Also the size of the backpack's place, so a full row is 4 x 220 + 3 x 56 = 1048 wide, and the
// three boosters alone take 772.
constexpr Vec2 kBoosterSize{220, 200};
constexpr float kBoosterGap = 56;

struct BoosterLook {
  BoosterType type;
  PERKS perk;
  std::string name;
  // The refusal when the belt is empty.
  TooltipType nothingToDo = TooltipType::NONE;
};

// The pill goes to the label, which switches it against the charges badge. The text comes back
// empty and is filled when the panel refreshes its prices.
Ref<Text> AddPriceBadge(Node& parent, Booster_label& label) {
  Node& pill = RoundBox(parent, place::On(anchor::kTop, {176, 76}, {34, -2}), kWhite)->node();
  RoundBox(pill, place::Fill(Insets::All(6)), kGreen);
  Icon(pill, "ui/coin", place::Inside(anchor::kLeft, {66, 66}, {6, 0}));
  label._label_price = pill;
  return Heading(pill, "", {.size = type::kSmall, .place = place::Fill({68, 0, 12, 0})});
}

// The quiet refusals are asked first, so that a tooltip or the shop only answers a press that could have worked.
void AddGuards(const ButtonView& button, Ref<Booster_label> label, const BoosterLook& look) {
  const auto tip = [&](TooltipType type) { return button.root->Add<Btn_Tooltip_Call>(type); };
  button.Guard<Condition_ScenarioStepIndex>(4, kPerkPickStep);
  button.Guard<Condition_NoBoosterInAction>(3).Guard<Condition_NoRecentlyAddedTilesToBelt>(2);
  if (look.type == BoosterType::SHUFFLE) button.Guard<Condition_NonShelvedTilesExists>(1);
  // Shuffle leaves `nothingToDo` at NONE, but its tip2 is never started, because this guard does
  // not ask shuffle for tiles on the belt.
  button.root->Add<Condition_Booster_EnoughMoney>({.booster = label,
                                                   .tip1 = tip(TooltipType::BOOSTERS_NO_COINS),
                                                   .tip2 = tip(look.nothingToDo),
                                                   .tip3 = tip(TooltipType::BOOSTERS_NO_CHARGES)});
}

// Returns its price text.
Ref<Text> AddBooster(Node& row, Panel_boosters& bar, const BoosterLook& look,
                     const std::function<void(BoosterType)>& use) {
  const ButtonView button = BareButton(row, "booster_" + look.name, place::Centre(kBoosterSize));
  const auto label = button.root->Add<Booster_label>();
  label->type = look.type;
  // The button has a canvas of its own so that the panel can change its drawing order alone and
  // later put it back to kHud.
  label->canvas = button.root->Add<Canvas>(order::kHud);
  // Each booster adds one entry to Boosters, Freeze and DiscountTags, so an index means the same
  // button in all three.
  bar.Boosters.push_back(label);

  Node& body = AddRect(*button.face, "body");
  const auto slab = Slab(body, place::Fill(), Tone::Blue);
  const auto icon = Icon(body, "perks/icons/" + look.name, place::Centre({136, 136}, {0, 2}));
  Node& ice = Icon(body, "perks/bar/ice", place::Centre({248, 244}, {0, -8}))->node();
  // The ice starts switched off, and its active state is also how the panel tells that the
  // boosters are frozen.
  ice.SetActive(false);
  bar.Freeze.emplace_back(ice);

  Node& badges = AddRect(body, "badges");
  label->_label_charges = Badge(badges, "").root;
  const auto price = AddPriceBadge(badges, *label);
  Node& tag = Icon(badges, "perks/bar/discount_tag", place::On(anchor::kBottomLeft, {130, 130}, {18, 36}))->node();
  tag.SetActive(false);
  bar.DiscountTags.emplace_back(tag);

  button.root->Add<BoosterToggle>(
      {.label = label, .bst_bg = slab->node(), .bst_icon = icon->node(), .bst_txt = badges.Add<CanvasGroup>()});
  button.root->Add<PanelPerkReminderView>(look.perk, body);
  AddGuards(button, label, look);
  // The lambda keeps its own copy of `use`, since it outlives this call.
  button.OnPress([use, type = look.type] { use(type); });
  return price;
}

}  // namespace

Ref<Panel_boosters> BuildBoosterBar(Node& hud, Node& panels, const std::function<void(BoosterType)>& use) {
  Node& root = AddRect(hud, "booster_bar", place::BottomBand(Panel_boosters::kHeight));
  const auto store = root.Add<Boosters_Currency>();
  const auto bar = root.Add<Panel_boosters>();
  store->_panelBoosters = bar;
  bar->_canvasGroup = root.Add<CanvasGroup>();
  bar->_footerBg = AddRect(root, "footer");
  FooterBar(*bar->_footerBg, Panel_boosters::kHeight);

  // The row centres whichever buttons have been unlocked.
  Node& row = AddRow(root, "boosters", place::BottomBand(kBoosterSize.y, 36), {.spacing = kBoosterGap});
  bar->_price_booster_undo = AddBooster(
      row, *bar, {BoosterType::UNDO, PERKS::PERK_BOOSTER_UNDO, "undo", TooltipType::BOOSTERS_UNDO_NO_ACTION}, use);
  bar->_price_booster_shuffle =
      AddBooster(row, *bar, {BoosterType::SHUFFLE, PERKS::PERK_BOOSTER_SHUFFLE, "shuffle"}, use);
  bar->_price_booster_erase = AddBooster(
      row, *bar, {BoosterType::ERASE, PERKS::PERK_BOOSTER_ERASE, "move", TooltipType::BOOSTERS_MOVE_NO_ACTION}, use);
  bar->_boostersController = root.Add<BoostersController>();
  bar->_boostersController->labels = bar->Boosters;

  bar->backpackController = BuildBackpack(row, place::Centre(kBoosterSize), panels);
  bar->_backpack = bar->backpackController->node();
  return bar;
}

}  // namespace game
