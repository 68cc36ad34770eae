/*
 * Marks when a board-changing action is running and treats the bar's booster buttons as one group:
 * the group methods walk the same `labels` list.
 */
#include "perks/boosters/boosters_controller.hpp"

#include "core/game.hpp"
#include "perks/bar/booster_label.hpp"
#include "ui/input/input_model.hpp"

namespace game {

void BoostersController::SetInAction(bool inAction) {
  _inAction = inAction;
  // Without a ready game the flag still changes; only the input model is skipped.
  if (Game::IsReady()) Game::Instance()->InputModel().OnAnimation(inAction);
}

Ref<Booster_label> BoostersController::Label(BoosterType type) const {
  for (const auto& label : labels) {
    if (label->type == type) return label;
  }
  return {};
}

void BoostersController::UpdateStates(bool refresh) {
  for (const auto& label : labels) label->UpdateState(refresh);
}

void BoostersController::AllBoosterToggle(bool shown) {
  for (const auto& label : labels) label->node().SetActive(shown);
}

void BoostersController::AllBoosterInputToggle(bool on) {
  for (const auto& label : labels) label->SetRaycast(on);
}

void BoostersController::EnableSpecificBoosterInput(BoosterType type) {
  const auto label = Label(type);
  // A type without a button leaves here before the switch-off, so the bar's input stays as it was.
  if (!label) return;
  AllBoosterInputToggle(false);
  label->SetRaycast(true);
}

}  // namespace game
