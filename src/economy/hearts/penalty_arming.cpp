/*
 * Switches the penalty for leaving on or off as scene components come and go; before the game is
 * ready, a switch is dropped.
 */
#include "economy/hearts/penalty_arming.hpp"

#include "core/game.hpp"
#include "economy/hearts/i_hearts_model.hpp"

namespace game {
namespace {

void Arm(bool armed) {
  if (Game::IsReady()) TheHearts().SetDeliverPenalty(armed);
}

}  // namespace

void PuzzleQuitPenaltyController::OnEnable() { Arm(true); }
void PuzzleQuitPenaltyController::OnDisable() { Arm(false); }
void PenaltyDisabler::OnEnable() { Arm(false); }

}  // namespace game
