// The remote settings of a level's end: the gems it pays and when Next is offered.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace game {

struct LevelCompleteGemReward {
  std::vector<int> GemReward;
};
BOOST_DESCRIBE_STRUCT(LevelCompleteGemReward, (), (GemReward))

struct EndLevelSettings {
  int numberOfLevelsInSessionToShowNextButton = 0;
  int maxLevelToForceShowNextLevelButton = 0;
  std::vector<int> levelsToForceShowOnlyNextButton;

  int NumberOfLevelsInSessionToShowNextButton() const { return numberOfLevelsInSessionToShowNextButton; }
  int MaxLevelToForceShowNextLevelButton() const { return maxLevelToForceShowNextLevelButton; }
  const std::vector<int>& LevelsToForceShowOnlyNextButton() const { return levelsToForceShowOnlyNextButton; }
};
BOOST_DESCRIBE_STRUCT(EndLevelSettings, (),
                      (numberOfLevelsInSessionToShowNextButton, maxLevelToForceShowNextLevelButton,
                       levelsToForceShowOnlyNextButton))

}  // namespace game
