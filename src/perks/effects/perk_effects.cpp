/*
 * Carries out the perk commands as plain functions, which the ValueEffect and UsableEffect
 * templates wrap into effect objects. Wallet, booster and next-stage commands act at once, while
 * belt changes are queued on TilesBelt for the moment after it shows or before it hides. Delayed
 * background changes go through Later under one shared id. EndAll relies on that id to cancel
 * them, and it also empties the lists of effects that wait on the reward panel.
 */
#include "perks/effects/perk_effects.hpp"

#include "audio/the.hpp"
#include "board/background/puzzle_background.hpp"
#include "board/belt/belt_configurations.hpp"
#include "board/belt/belt_modifications.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "core/game.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/scene/random.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/booster_undo.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/effects/perks_library.hpp"
#include "tutorial/tooltips/tooltip_type.hpp"
#include "ui/buttons/btn_input.hpp"

namespace game {

PerkAction Perk_Effect::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {};
}

PerkCheck Perk_Effect::IsValid() const { return perk_effects::Succeed; }

namespace perk_effects {
namespace {

constexpr float kBackgroundReturnsAfter = 0.2f;
constexpr float kBackgroundReturnsAfterUnlock = 0.1f;
constexpr char kPendingStep[] = "perk_effect";

// Every delayed step gets the same id, so that EndAll can drop them all with one call. A step
// started without it would survive into the next attempt.
void Later(float seconds, Action step) { PerksLibrary::Instance->After(seconds, std::move(step)).Id(kPendingStep); }

void ShowNegativeBackground() {
  if (Puzzle_Background::instance) Puzzle_Background::instance->SetBackground(BackgroundType::negative);
}

// After the last stage the level ends on the background that it has.
void RestoreBackground(float delay) {
  // Which stage is playing is checked when the delay ends, not when the handicap is lifted.
  Later(delay, [] {
    const auto runner = ScenarioRunner::Instance;
    if (runner->PlayableStage() < runner->PlayableStagesCount()) Puzzle_Background::SetPositiveBackground();
  });
}

// The change is moved into the queued action, since the caller's function is gone by the time it
// runs. The belt is looked up again at that moment, so it must exist both when queuing and when
// running.
void OnBelt(TilesBelt::DoActionAt moment, std::function<void(TilesBelt&)> change) {
  TilesBelt::instance->AddAction(moment, [change = std::move(change)] { change(*TilesBelt::instance); });
}

void SetBeltLayout(TilesBelt::DoActionAt moment, BeltConfigType type) {
  OnBelt(moment, [type](TilesBelt& belt) { belt.TilesBeltConfigurations->SetConfiguration(type); });
}

// Null while there is no booster panel. The callers then skip the backpack but still change the
// background.
Ref<BackpackController> TheBackpack() {
  return Panel_boosters::Instance ? Panel_boosters::Instance->backpackController : nullptr;
}

}  // namespace

void AddCoins(int amount) { Wallet().Add(ResourceType::Coin, amount, ResourceFlow::PERK_REWARD); }

void AddGems(int amount) { Wallet().Add(ResourceType::Gem, amount, ResourceFlow::PERK_REWARD); }

void AddHearts(int amount) {
  Game::Instance()->HeartsModel().HeartsModifier().AddHearts(amount, ResourceFlow::PERK_REWARD);
}

void LoseResource(int percent) {
  const ResourceType type = rng::Range(0, 2) == 0 ? ResourceType::Coin : ResourceType::Gem;
  const int held = Wallet().Get(type);
  const int left = static_cast<int>((1 - 0.01f * static_cast<float>(percent)) * static_cast<float>(held));
  Wallet().Add(type, left - held, ResourceFlow::PERK_NEGATIVE);
}

void ExtendBelt(int /*value*/) { SetBeltLayout(TilesBelt::DoActionAt::AfterShow, BeltConfigType::EXTENDED); }

void ResetBelt(int /*value*/) { SetBeltLayout(TilesBelt::DoActionAt::BeforeHide, BeltConfigType::NORMAL); }

void RemoveBeltLayout(int /*value*/) {
  OnBelt(TilesBelt::DoActionAt::BeforeHide, [](TilesBelt& belt) {
    belt.TilesBeltConfigurations->ClearConfiguration();
    // Unlike RestoreBackground, this does not look at the stage, so the background turns positive
    // after the last one too.
    Later(kBackgroundReturnsAfter, Puzzle_Background::SetPositiveBackground);
  });
}

// Queues both ends of the handicap at once: the blocker goes on after the belt shows and comes off
// before it hides. The definition therefore needs no separate effect to lift it.
void FreezeBeltSlot(int value) {
  ShowNegativeBackground();
  OnBelt(TilesBelt::DoActionAt::AfterShow,
         [](TilesBelt& belt) { belt.TilesBeltModifications->AddModification(BeltModificationType::BLOCKER); });
  UnfreezeBeltSlot(value);
}

void UnfreezeBeltSlot(int /*value*/) {
  OnBelt(TilesBelt::DoActionAt::BeforeHide, [](TilesBelt& belt) {
    belt.TilesBeltModifications->RemoveModification(BeltModificationType::BLOCKER);
    RestoreBackground(kBackgroundReturnsAfter);
  });
}

void AddUndos(int charges) { Boosters_Currency::Add(BoosterType::UNDO, charges, false); }

void AddShuffles(int charges) { Boosters_Currency::Add(BoosterType::SHUFFLE, charges, false); }

void AddMoves(int charges) { Boosters_Currency::Add(BoosterType::ERASE, charges, false); }

// All the charges go to the one type drawn; they are not spread over the three.
void AddAnyBooster(int charges) {
  constexpr std::array kTypes{BoosterType::SHUFFLE, BoosterType::UNDO, BoosterType::ERASE};
  Boosters_Currency::Add(kTypes[rng::Index(kTypes)], charges, true);
}

void FreezeBoosters(int /*value*/) {
  Panel_boosters::Instance->FreezeBoosters();
  ShowNegativeBackground();
}

void UnfreezeBoosters(int /*value*/) {
  Panel_boosters::Instance->UnfreezeBoosters();
  RestoreBackground(kBackgroundReturnsAfter);
}

void FreezeBackpack(int /*value*/) {
  if (const auto backpack = TheBackpack()) backpack->Freeze();
  ShowNegativeBackground();
}

void UnfreezeBackpack(int /*value*/) {
  if (const auto backpack = TheBackpack()) backpack->Unfreeze();
  RestoreBackground(kBackgroundReturnsAfterUnlock);
}

void DiscountBoosters(int percent) {
  Booster::AddDiscount(static_cast<float>(percent));
  Panel_boosters::Instance->ShowDiscountTags();
}

void MarkUpBoosters(int percent) { Booster::SetDiscount2(static_cast<float>(percent)); }

void DiscountPlayOn(int percent) { Panel_TableIsFull::AddDiscount(static_cast<float>(percent)); }

// Assigns and does not add: if 2 is followed by 3 before the board uses it, 3 remains.
void SpawnCoinTiles(int triples) { Puzzle::_coinsToSpawn = triples; }

void SpawnGemTiles(int triples) { Puzzle::_gemsToSpawn = triples; }

void HardenNextStage(int shift) { ScenarioRunner::Instance->DifficultyShift = shift; }

// Succeed is set as the handler, so a continuation handed to it runs straight away.
void SkipNextPick(int /*value*/) { ScenarioRunner::Instance->SkipPerks.Set(ScenarioRunner::Instance, Succeed); }

// An empty undo log is explained by a tooltip, while a missing belt or a booster already in action
// refuses silently.
bool CanUndo() {
  if (!TilesBelt::instance) return false;
  if (!TilesBelt::instance->_boosterUndo->ActionsLogger().IsEmpty()) return !BoostersController::InAction();
  Btn_Input::ERROR_TOOLTIP(TooltipType::BOOSTERS_UNDO_NO_ACTION);
  return false;
}

// Needs at least one tile in the belt; a count of 0 shows the tooltip.
bool CanMove() {
  if (!TilesBelt::instance) return false;
  if (TilesBelt::instance->GetTilesCountInBelt() > 0) return !BoostersController::InAction();
  Btn_Input::ERROR_TOOLTIP(TooltipType::BOOSTERS_MOVE_NO_ACTION);
  return false;
}

bool CanShuffle() { return !BoostersController::InAction(); }

void Undo(const Action& onSuccess) { TilesBelt::UNDO(onSuccess); }

void Move(const Action& onSuccess) { TilesBelt::ERASE(onSuccess); }

void Shuffle(const Action& onSuccess) {
  StartPuzzle::SHUFFLE();
  // SHUFFLE takes no callback, so its start is read from InAction. CanShuffle has required that to
  // be false beforehand, so true here means that this shuffle began. Otherwise onSuccess is not
  // called.
  if (BoostersController::InAction()) Succeed(onSuccess);
}

// Serves both as a check that always lets the step proceed and as an effect that succeeds at once.
// An empty action is skipped.
void Succeed(const Action& onSuccess) {
  if (onSuccess) onSuccess();
}

// The runner and the belt reset what is their own: discounts, the coming stage's changes and the belt's layout.
void EndAll() {
  // Comes first, so that no delayed step of the old attempt can act on the state that is reset
  // below.
  tween::KillId(kPendingStep);
  if (const auto held = ScenarioRunner::Instance->panelReward) {
    held->ResetCollectedPerksSlots();
    held->OnStageStart_PerkEffects.clear();
    held->OnStageComplete_PerkEffects.clear();
    held->OnLevelComplete_PerkEffects.clear();
    held->OnFail_PerkEffects.clear();
  }
  if (const auto bar = Panel_boosters::Instance) {
    bar->UnfreezeBoosters();
    bar->HideDiscountTags();
    bar->backpackController->Reset();
  }
  // Set directly, because any pending return of the background was cancelled above.
  Puzzle_Background::SetPositiveBackground();
}

}  // namespace perk_effects

}  // namespace game
