// Pulses the tiles that would complete a triple when the player has been idle for a while.
#pragma once

#include <set>
#include <vector>

#include "core/conditions/scenario_condition.hpp"
#include "core/conditions/scenario_condition_base.hpp"
#include "core/prelude.hpp"

namespace game {

class IInputModel;
class PuzzleTile;

struct TilesRemindersSettings {
  std::vector<ConditionsSet> conditionsSets;
};
BOOST_DESCRIBE_STRUCT(TilesRemindersSettings, (), (conditionsSets))

class TilesRemindersModel final : public Actor {
 public:
  TilesRemindersModel(const TilesRemindersSettings& settings, IInputModel& inputModel);

  void OnUpdate();
  static bool CheckPuzzleAvailability();

 private:
  void TryHighlightTiles();
  void OnAnyInput();

  std::vector<ScenarioConditions> _allConditions;
  // The sets that have fired since the last input.
  std::set<int> _alreadyPassedConditionsIndices;
  Refs<PuzzleTile> _lastHighlightedTiles;
  bool _isScenarioInProgress = false;
};

}  // namespace game
