/*
 * Turns each stage perk into an action that either queues a belt change or writes a setting for
 * the coming stage. Belt changes wait in TilesBelt for AfterShow or BeforeHide, so a perk's start
 * and end fall on the two sides of one stage. The tile counts, the difficulty shift and the
 * skipped pick are written at once, for the board and the runner to read.
 */
#include "perks/effects/stage_effects.hpp"

#include "board/background/puzzle_background.hpp"
#include "board/belt/belt_configurations.hpp"
#include "board/belt/belt_modifications.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/effects/perks_library.hpp"

namespace game {
namespace {

using Moment = TilesBelt::DoActionAt;

// The action owns the change and finds the belt anew when it runs, so no reference to an older
// belt is kept.
void OnBelt(Moment moment, std::function<void(TilesBelt&)> change) {
  TilesBelt::instance->AddAction(moment, [change = std::move(change)] { change(*TilesBelt::instance); });
}

// The moment and layout are captured by value, so the action does not depend on the effect object
// that made it.
PerkAction SettingBeltLayout(Moment moment, BeltConfigType type) {
  return [moment, type](int /*value*/, const Action& /*onSuccess*/) {
    OnBelt(moment, [type](TilesBelt& belt) { belt.TilesBeltConfigurations->SetConfiguration(type); });
  };
}

// The background returns only after the blocker is gone, because ShowHandicapEnded starts its
// delay inside the queued action.
void UnblockAtStageEnd() {
  OnBelt(Moment::BeforeHide, [](TilesBelt& belt) {
    belt.TilesBeltModifications->RemoveModification(BeltModificationType::BLOCKER);
    ShowHandicapEnded();
  });
}

}  // namespace

PerkAction Perk_Effect_AddSlotsStage::GetEffect() const {
  return SettingBeltLayout(Moment::AfterShow, BeltConfigType::EXTENDED);
}

PerkAction Perk_Effect_AddSlotsLevel::GetEffect() const {
  return SettingBeltLayout(Moment::AfterShow, BeltConfigType::EXTENDED);
}

PerkAction Perk_Effect_SlotsReset::GetEffect() const {
  return SettingBeltLayout(Moment::BeforeHide, BeltConfigType::NORMAL);
}

PerkAction Perk_Effect_BeltSlotRemove::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {
    OnBelt(Moment::BeforeHide, [](TilesBelt& belt) {
      belt.TilesBeltConfigurations->ClearConfiguration();
      // Goes straight to the positive background, without the last-stage check of
      // ShowHandicapEnded.
      PerksLibrary::Later(kBackgroundReturnsAfter, Puzzle_Background::SetPositiveBackground);
    });
  };
}

PerkAction Perk_Effect_BeltSlotFreeze::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {
    ShowHandicap();
    OnBelt(Moment::AfterShow,
           [](TilesBelt& belt) { belt.TilesBeltModifications->AddModification(BeltModificationType::BLOCKER); });
    // Queued together with the block, so the slot is freed even though no other effect lifts it.
    UnblockAtStageEnd();
  };
}

PerkAction Perk_Effect_BeltSlotUnfreeze::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) { UnblockAtStageEnd(); };
}

PerkAction Perk_Effect_CoinInPuzzle::GetEffect() const {
  return [](int triples, const Action& /*onSuccess*/) { Puzzle::_coinsToSpawn = triples; };
}

// Replaces an earlier count and does not add to it.
PerkAction Perk_Effect_GemsInPuzzle::GetEffect() const {
  return [](int triples, const Action& /*onSuccess*/) { Puzzle::_gemsToSpawn = triples; };
}

PerkAction Perk_Effect_NextStageHarder::GetEffect() const {
  return [](int shift, const Action& /*onSuccess*/) { ScenarioRunner::Instance->DifficultyShift = shift; };
}

PerkAction Perk_Effect_NextStageNoPerks::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {
    // RunIfSet as the handler passes directly to the step it is given.
    ScenarioRunner::Instance->SkipPerks.Set(ScenarioRunner::Instance, RunIfSet);
  };
}

}  // namespace game
