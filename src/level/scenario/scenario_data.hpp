// A level's steps, and the states the runner takes them through.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

enum class ScenarioState {
  Disabled,
  Initialization,
  StepPreparation,
  WaitingForTutorialInput,
  StepCreation,
  WaitingForStepFinish,
  StepFinish,
  WaitingForRewards,
  ScenarioFinish
};
BOOST_DESCRIBE_ENUM(ScenarioState, Disabled, Initialization, StepPreparation, WaitingForTutorialInput, StepCreation,
                    WaitingForStepFinish, StepFinish, WaitingForRewards, ScenarioFinish)

// Every other step is a puzzle stage, and its value is a `PuzzleDifficulty`.
inline constexpr int kPerkPickStep = 100;

struct ScenarioData {
  int _lvl = 0;
  std::vector<int> steps;

  bool IsPerkPick(int index) const { return index >= 0 && index < std::ssize(steps) && steps[index] == kPerkPickStep; }
  int StageCount() const;
};
BOOST_DESCRIBE_STRUCT(ScenarioData, (), (_lvl, steps))

// The first scenario of a configuration text; none when it has no entry, or a step that means nothing.
std::optional<ScenarioData> ParseScenario(std::string_view text);

}  // namespace game
