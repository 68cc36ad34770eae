/*
 * Pairs each usable perk's action with a check that calls proceed only when the action can start.
 * The actions hand onSuccess on or call it themselves.
 */
#include "perks/effects/usable_effects.hpp"

#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "level/start/start_puzzle.hpp"
#include "perks/boosters/booster_undo.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tutorial/tooltips/tooltip_type.hpp"
#include "ui/buttons/btn_input.hpp"

namespace game {
namespace {

// A running booster refuses without a tooltip; proceed is simply not called.
void UnlessBusy(const Action& proceed) {
  if (!BoostersController::InAction()) RunIfSet(proceed);
}

}  // namespace

PerkAction Perk_Effect_OnUse_Undo::GetEffect() const {
  return [](int /*value*/, const Action& onSuccess) { TilesBelt::UNDO(onSuccess); };
}

PerkCheck Perk_Effect_OnUse_Undo::IsValid() const {
  return [](const Action& proceed) {
    // The log is tested before the busy state, so an empty log shows its tooltip even while
    // another booster runs.
    if (!TilesBelt::instance->_boosterUndo->ActionsLogger().IsEmpty()) return UnlessBusy(proceed);
    Btn_Input::ERROR_TOOLTIP(TooltipType::BOOSTERS_UNDO_NO_ACTION);
  };
}

PerkAction Perk_Effect_OnUse_Erase::GetEffect() const {
  return [](int /*value*/, const Action& onSuccess) { TilesBelt::ERASE(onSuccess); };
}

PerkCheck Perk_Effect_OnUse_Erase::IsValid() const {
  return [](const Action& proceed) {
    if (TilesBelt::instance->GetTilesCountInBelt() > 0) return UnlessBusy(proceed);
    Btn_Input::ERROR_TOOLTIP(TooltipType::BOOSTERS_MOVE_NO_ACTION);
  };
}

PerkAction Perk_Effect_OnUse_Shuffle::GetEffect() const {
  return [](int /*value*/, const Action& onSuccess) {
    // SHUFFLE takes no callback, so success is reported as soon as it returns.
    StartPuzzle::SHUFFLE();
    RunIfSet(onSuccess);
  };
}

PerkCheck Perk_Effect_OnUse_Shuffle::IsValid() const {
  return [](const Action& proceed) {
    const auto board = TilesBelt::instance->_puzzle;
    // Without a board, or with no tiles outside the stash, the check refuses silently.
    if (board && !board->GetExistingPuzzleTilesNoStash().empty()) UnlessBusy(proceed);
  };
}

// Keeps the inherited check, so it can be used at any moment.
PerkAction Perk_Effect_SelfEffectClear::GetEffect() const {
  return [](int /*value*/, const Action& onSuccess) { RunIfSet(onSuccess); };
}

}  // namespace game
