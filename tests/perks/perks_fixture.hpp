// What the tests of perks and boosters share: a level whose offers are known, and a look at the bar.
#pragma once

#include <vector>

#include "driver/fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/records.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/catalogue/perk_table.hpp"

namespace game {

class PerksTest : public GameTest {
 protected:
  // Past the backpack's unlock, and before the first tile mechanic.
  static constexpr int kLevel = 8;

  static PremadePerk Card(PERKS type, int value = 1) { return {static_cast<int>(type), value}; }

  // The cards of each pick, from the left; coins fill the rest, and picks that are not listed offer nothing first.
  void Offer(std::vector<std::vector<PremadePerk>> picks) {
    picks.resize(3, {Card(PERKS::PERK_LOSE_NOTHING)});
    PremadeLevelPerks level;
    for (auto& cards : picks) level.stages.push_back({std::move(cards)});
    SetConfig("perks_first_predefined", 1);
    SetConfig("perks_premade", ToJson(PremadePerks{{level}}));
  }

  // Sweeps the board clear, where how it is won does not matter.
  void FinishStage() {
    const int step = Runner().ScenarioProgress();
    Runner().startPuzzle()->ClearBelt();
    Runner().startPuzzle()->WinPuzzle();
    RunUntil([step] { return Runner().ScenarioProgress() != step; });
  }

  // Waits out the pause after a tile has been taken, in which the bar refuses.
  void TapWhenCalm(std::string_view button) {
    Wait(0.8);
    Tap(button);
  }
  void AwaitAction() {
    RunUntil([] { return !BoostersController::InAction(); }, 8);
  }

  static ScenarioRunner& Runner() { return *ScenarioRunner::Instance; }
  static int Charges(BoosterType type) { return Boosters_Currency::GetBoosterByType(type)->charges; }
  static int Held(ResourceType type) { return Wallet().Get(type); }
  static void Hold(ResourceType type, int amount) { Wallet().Add(type, amount - Held(type), ResourceFlow::DEBUG); }
};

}  // namespace game
