#include "level/scenario/scenario_runner.hpp"
#include "perks/offer/panel_no_perks_selection.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void AddPerksArea(PuzzleScene& scene) {
  const auto offer = BuildPerkOffer(*scene.frame.panels);
  offer->_panelReward = scene.rewardPanel;
  scene.runner->panelRewardSelection = offer;
  scene.runner->panelNoPerksSelection = BuildNoPerksPanel(*scene.frame.panels);
}

}  // namespace game
