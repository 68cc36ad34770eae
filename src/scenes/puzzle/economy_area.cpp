#include "economy/level_end/panel_reward.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void AddEconomyArea(PuzzleScene& scene) {
  scene.rewardPanel = BuildRewardPanel(*scene.frame.panels);
  scene.runner->panelReward = scene.rewardPanel;
}

}  // namespace game
