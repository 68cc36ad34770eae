/*
 * Sets up the perks library, the booster effects, the booster bar and the perk offer, then gives
 * the runner its two perk panels. It reads the field, spawner, runner, hot keys and reward panel,
 * so the board, level and economy areas must come first.
 */
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/booster_bar_layout.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/booster_effects_layout.hpp"
#include "perks/effects/perk_definitions.hpp"
#include "perks/effects/perks_library.hpp"
#include "perks/offer/panel_no_perks_selection.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {
namespace {

Ref<Panel_boosters> AddBoosterBar(const PuzzleScene& scene) {
  // Captures the belt and the spawner themselves, because the PuzzleScene is a local of its
  // builder and is gone by the time a booster is used.
  const auto use = [belt = scene.field.belt, spawner = scene.spawner](BoosterType type) {
    switch (type) {
      case BoosterType::SHUFFLE:
        return spawner->Shuffle();
      case BoosterType::UNDO:
        return belt->Undo_Booster();
      case BoosterType::ERASE:
        return belt->Erase_Booster();
    }
  };
  const auto bar = BuildBoosterBar(*scene.frame.hud, *scene.frame.panels, use);
  bar->_actionBtn = scene.hotKeys.open.controller;
  bar->backpackController->settingsActionButton = scene.hotKeys.open.root;
  bar->backpackController->_panelRewards = scene.rewardPanel;
  return bar;
}

void EquipBoosters(const PuzzleScene& scene) {
  AddBoosterEffects(*scene.field.belt);
  // The belt already exists and gets its effects directly, but boards come later, so their
  // template is wrapped instead. The old template is captured before the assignment, so the new
  // one calls it and not itself. A second call would wrap it again and add the effects twice.
  scene.spawner->boardTemplate = [plain = scene.spawner->boardTemplate](Node& parent) -> Node& {
    Node& board = plain(parent);
    AddBoosterEffects(*board.Get<Puzzle>());
    return board;
  };
}

}  // namespace

void AddPerksArea(PuzzleScene& scene) {
  Node::Create("perks").Add<PerksLibrary>()->COLLECTION = PerkDefinitions();
  EquipBoosters(scene);

  const auto offer = BuildPerkOffer(*scene.frame.panels);
  offer->_panelReward = scene.rewardPanel;
  offer->_backpackButtonReference = AddBoosterBar(scene)->_backpack;
  scene.runner->panelRewardSelection = offer;
  scene.runner->panelNoPerksSelection = BuildNoPerksPanel(*scene.frame.panels);
}

}  // namespace game
