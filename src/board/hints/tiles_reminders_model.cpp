/*
 * Checks parsed sets of conditions on each update while a stage is being played, and starts a hint
 * animation on the tiles that FindHint picks. Each set fires at most once until the next input or
 * stage change, and any input stops the running animations.
 */
#include "board/hints/tiles_reminders_model.hpp"

#include "board/belt/belt_slot.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/hints/hint_search.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/conditions/scenario_conditions_parser.hpp"
#include "core/logger.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "ui/input/input_model.hpp"

namespace game {

TilesRemindersModel::TilesRemindersModel(const TilesRemindersSettings& settings, IInputModel& inputModel) {
  for (const ConditionsSet& set : settings.conditionsSets) {
    _allConditions.push_back(ScenarioConditionsParser::ParseConditions(set.conditions));
  }
  ScenarioRunner::PlayableStageChanged.Add(this, [this](int stage) {
    _alreadyPassedConditionsIndices.clear();
    // Stage 0 or below does not count as play, so no reminders fire there.
    _isScenarioInProgress = stage > 0;
  });
  ScenarioRunner::PlayableStageFinished.Add(this, [this] { _isScenarioInProgress = false; });
  ScenarioRunner::ScenarioFinished.Add(this, [this] { _isScenarioInProgress = false; });
  // Finishing a stage or the scenario switched the reminders off; playing on resumes the same
  // stage, so they must come back on here.
  ScenarioRunner::PlayOnApproved.Add(this, [this] { _isScenarioInProgress = true; });
  inputModel.AnyInput().Add(this, &TilesRemindersModel::OnAnyInput);
}

void TilesRemindersModel::OnAnyInput() {
  _alreadyPassedConditionsIndices.clear();
  // The list is emptied before the loop, so the next hint starts from a clean list. A tile may
  // have gone since it was highlighted, hence the null check.
  for (const auto& tile : std::exchange(_lastHighlightedTiles, {})) {
    if (tile) tile->PuzzleTileViewProvider().StopHintAnimation();
  }
}

void TilesRemindersModel::OnUpdate() {
  if (!_isScenarioInProgress) return;
  for (int set = 0; set < std::ssize(_allConditions); ++set) {
    if (_alreadyPassedConditionsIndices.contains(set) || !AllHold(_allConditions[set])) continue;
    // Marked before the attempt, so a set that finds no hint or no puzzle is not tried again on
    // every update, which would also repeat the error log.
    _alreadyPassedConditionsIndices.insert(set);
    TryHighlightTiles();
  }
}

bool TilesRemindersModel::CheckPuzzleAvailability() {
  const auto belt = TilesBelt::instance;
  if (belt && belt->_puzzle) return true;
  Logger::Error(std::string("TilesRemindersModel.CheckPuzzleAvailability() error: TilesBelt.instance") +
                (belt ? "._puzzle == null" : " == null"));
  return false;
}

void TilesRemindersModel::TryHighlightTiles() {
  if (!CheckPuzzleAvailability()) return;
  const TilesBelt& belt = *TilesBelt::instance;
  TagList onBelt;
  for (const auto& slot : belt._slots) onBelt.push_back(slot->tile->Tag());

  Refs<PuzzleTile> candidates = belt._puzzle->GetExistingPuzzleTiles();
  // Covered tiles and tiles with mods are dropped, since a hint must name tiles that can be
  // pressed now.
  std::erase_if(candidates, [](const auto& tile) { return !tile->IsFree() || tile->GetModsCount() > 0; });
  TagList pressable;
  // Built from the filtered list in the same order, so the indexes from FindHint fit both lists.
  // Filtering or sorting candidates after this point would highlight the wrong tiles.
  for (const auto& tile : candidates) pressable.push_back(tile->Tag());

  for (const int index : FindHint(pressable, onBelt, belt.GetFreeSlotsCount())) {
    candidates[index]->PuzzleTileViewProvider().StartHintAnimation();
    _lastHighlightedTiles.push_back(candidates[index]);
  }
}

}  // namespace game
