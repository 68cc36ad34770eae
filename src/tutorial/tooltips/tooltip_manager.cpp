/*
 * Looks a kind up in a table of wordings, sizes and directions and hands the row to the first
 * bubble. The static calls do nothing until a manager has set Instance, so callers needn't check
 * for one. The two components at the end close bubbles when they are disabled: one whenever its
 * kind isn't NONE, the other by comparing lastType with its list.
 */
#include "tutorial/tooltips/tooltip_manager.hpp"

#include <algorithm>

#include "core/text/localization_keys.hpp"
#include "tutorial/tooltips/btn_tooltip_call.hpp"
#include "tutorial/tooltips/close_tooltip.hpp"
#include "tutorial/tooltips/tooltip.hpp"

namespace game {
namespace {

using enum TooltipType;
using namespace LocalizationKeys;

// One row of the table. A row that names neither direction nor tap behaviour pops upwards and
// ignores taps outside.
struct Kind {
  TooltipType type;
  TooltipTextParameters text;
  TooltipParameters tip;
  bool hideOnTapOutside = false;
  Direction direction = Direction::Up;
};

constexpr float kBrief = 0.75f;
constexpr float kLong = 3;
// Tooltip::StartTooltip sets a countdown only above 0, so a kind with this lifetime waits for a
// stop, a new bubble or, where allowed, a tap.
constexpr float kUntilStopped = 0;
constexpr float kLargeFont = 36;

// The distance runs from the target to the centre of the box: at 150 a box 96 high leaves a gap of
// 150 - 48 = 102.
constexpr TooltipParameters Small(float distance, float lifeTime = kBrief) { return {lifeTime, distance, 320, 96}; }
constexpr TooltipParameters Large(float distance) { return {kBrief, distance, 365, 112}; }

// The lookup takes the first row of a type, so a second one would never show, and a type without a
// row shows nothing.
constexpr Kind kKinds[] = {
    {UPGRADE_NO_GEMS, {"NOT ENOUGH GEMS", TOOLTIP_NOT_ENOUGH_GEMS}, Small(150)},
    {CONTINUE_NO_COINS, {"NOT ENOUGH COINS", TOOLTIP_NOT_ENOUGH_COINS}, Small(220)},
    {BOOSTERS_NO_COINS, {"NOT ENOUGH COINS", TOOLTIP_NOT_ENOUGH_COINS}, Small(230)},
    {BOOSTERS_UNDO_NO_ACTION, {"NO ACTIONS TO UNDO", TOOLTIP_BOOSTER_UNDO_NO_ACTION}, Small(230)},
    {BOOSTERS_MOVE_NO_ACTION, {"BELT IS EMPTY", TOOLTIP_BOOSTER_MOVE_NO_ACTION}, Small(230)},
    {LOCATION_COMING_SOON, {"COMING SOON", TOOLTIP_LOCATION_COMING_SOON}, {kBrief, 260, 512, 145}},
    {CUSTOMIZATION_ACCEPT, {"SELECT DESIGN TO APPLY", TOOLTIP_CUSTOMIZATION_ACCEPT, kLargeFont}, Large(205)},
    {CUSTOMIZATION_NO_GEMS, {"NOT ENOUGH GEMS", TOOLTIP_NOT_ENOUGH_GEMS, kLargeFont}, Large(205)},
    {START_NO_HEARTS, {"NO LIVES LEFT", TOOLTIP_NO_HEARTS, kLargeFont}, Large(230)},
    {RESTART_NO_HEARTS, {"NO LIVES LEFT", TOOLTIP_NO_HEARTS, kLargeFont}, Large(210)},
    {NO_INTERNET, {"NO INTERNET CONNECTION", TOOLTIP_NO_INTERNET}, Small(230)},
    {BOOSTERS_NO_CHARGES, {"NO CHARGES LEFT", TOOLTIP_BOOSTER_NO_CHARGES}, Small(230)},
    {HEART_NO_COINS, {"NOT ENOUGH COINS", TOOLTIP_NOT_ENOUGH_COINS}, Small(180)},
    {TUTORIAL_UPGRADE, {"COMPLETE TASK FIRST", TOOLTIP_TUTORIAL_UPGRADE_FIRST, kLargeFont}, Large(230)},
    {TUTORIAL_EYE_TOGGLE,
     {"PREVIEW LOCATION HERE", TOOLTIP_EYE_TOGGLE},
     Small(330, kUntilStopped),
     false,
     Direction::Right},
    {VIP_MAGNIFYING_GLASS,
     {"Why gamble?\nPeek into mystery perk and decide", TOOLTIP_VIP_MAGNIFYING_GLASS, 30, Align::Start},
     {kLong, 140, 588, 188},
     true},
    {VIP_PERKS,
     {"- Extra belt slot to the end of the level\n\n- Save life on level fail\n\n- Backpack currency multiplayer",
      TOOLTIP_VIP_PERKS, 30, Align::Start},
     {kLong, 170, 715, 256},
     true},
    {COMING_SOON, {"COMING SOON", TOOLTIP_COMING_SOON}, {kBrief, 260, 310, 145}},
    {HEARTS_MAX, {"Lives are at max", ""}, Small(150), true},
};

}  // namespace

void TooltipManager::OnCreate() { Instance = this; }

void TooltipManager::StartTooltip(TooltipType type, Ref<Node> target) {
  // Noted before the checks, so lastType changes even when no bubble comes up.
  lastType = type;
  const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
  if (kind == std::end(kKinds) || tooltips.empty() || !target) return;
  tooltips.front()->StartTooltip(kind->text, kind->tip, *target, kind->direction, Allignment::MIDDLE,
                                 kind->hideOnTapOutside);
}

void TooltipManager::StopTooltip() {
  for (const auto& bubble : tooltips) bubble->StopTooltip(0);
}

void TooltipManager::TryStart(TooltipType type, Ref<Node> target) {
  if (Instance) Instance->StartTooltip(type, target);
}

void TooltipManager::TryStop() {
  if (Instance) Instance->StopTooltip();
}

void Btn_Tooltip_Call::StartTooltip() { TooltipManager::TryStart(tooltipType, node()); }

void Btn_Tooltip_Call::OnDisable() {
  // Closes the bubble whoever opened it; a button left at NONE closes nothing.
  if (tooltipType != NONE) TooltipManager::TryStop();
}

void CloseTooltip::OnDisable() {
  const auto manager = TooltipManager::Instance;
  // Leaves a bubble of an unlisted kind up, for instance one that has since replaced a listed one.
  if (manager && std::ranges::count(types, manager->lastType) > 0) manager->StopTooltip();
}

}  // namespace game
