/*
 * Finds perk definitions by id, keeps the delayed steps of effects, and clears an attempt's
 * leftovers when the playable stage changes to 0. By then the runner's reward panel and the
 * booster panel must exist, since the reset uses both unchecked.
 */
#include "perks/effects/perks_library.hpp"

#include <algorithm>

#include "board/background/puzzle_background.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/panel_boosters.hpp"

namespace game {

void PerksLibrary::OnCreate() {
  Instance = this;
  ScenarioRunner::PlayableStageChanged.Add(this, [this](int stage) {
    if (stage == 0) EndAllEffects();
  });
}

std::shared_ptr<const BasePerk> PerksLibrary::GetPerk(PERKS type) {
  if (!Instance) return nullptr;
  // A linear search: if two definitions share an id, the first in COLLECTION wins.
  const auto found = std::ranges::find(Instance->COLLECTION, type, &BasePerk::type);
  return found == Instance->COLLECTION.end() ? nullptr : *found;
}

void PerksLibrary::Later(float seconds, Action step) {
  // The handle stays in the list after its step has run; only the reset empties the list.
  Instance->_pendingSteps.push_back(Instance->After(seconds, std::move(step)));
}

// The runner and the belt reset what is their own: discounts, the coming stage's changes and the belt's layout.
void PerksLibrary::EndAllEffects() {
  for (const Tween& step : std::exchange(_pendingSteps, {})) step.Kill();

  Panel_Reward& held = *ScenarioRunner::Instance->panelReward;
  held.ResetCollectedPerksSlots();
  held.OnStageStart_PerkEffects.clear();
  held.OnStageComplete_PerkEffects.clear();
  held.OnLevelComplete_PerkEffects.clear();
  held.OnFail_PerkEffects.clear();

  Panel_boosters& bar = *Panel_boosters::Instance;
  bar.UnfreezeBoosters();
  bar.HideDiscountTags();
  bar.backpackController->Reset();
  // Needed because a queued return of the background has just been killed with the other steps.
  Puzzle_Background::SetPositiveBackground();
}

}  // namespace game
