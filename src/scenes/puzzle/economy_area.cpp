#include "board/belt/tiles_belt.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "economy/fail/fail_dialogs_layout.hpp"
#include "economy/fail/panel_puzzle_quit.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "economy/flights/resource_counter_layout.hpp"
#include "economy/hearts/penalty_arming.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/effects/perk_effects_on_fail.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"
#include "ui/frame/transition.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

// The fail effects follow a decision to give up, never a full belt, which the player may still pay their way out of.
void WireGivingUp(const PuzzleScene& scene, Node& holder) {
  const auto penalty = holder.Add<PanelPuzzleQuitController>();
  const auto failEffects = holder.Add<PerkEffectsOnFail>();
  failEffects->panel_reward = scene.rewardPanel;
  const auto endLevel = [failEffects, runner = scene.runner] {
    failEffects->PlayOnFailEffects();
    // A last match must not win the level behind the closing curtain.
    runner->StopScenario();
    // The penalty has been saved, and a heart given back must be too.
    Game::Instance()->Data().Save();
  };

  Panel_PuzzleQuit& quit = *scene.quitPanel;
  quit.OnExitEvent.Bind(penalty, &PanelPuzzleQuitController::OnClickExit);
  quit.OnExitEvent.Bind(holder, endLevel);
  quit.OnRestartEvent.Bind(penalty, &PanelPuzzleQuitController::OnClickRestart);
  quit.OnRestartEvent.Bind(holder, endLevel);
  // Only a new scene makes the next penalty count again.
  quit.OnRestartEvent.Bind(scene.frame.curtain, &Transition::Restart);
}

// From the win on nothing can be lost, pressed or given away before the reward panel shows it.
void WireWinning(const PuzzleScene& scene, Ref<Node> coins) {
  Node& won = theme::TouchBlocker(*scene.frame.panels);
  won.MoveToFirst();
  won.SetActive(false);
  won.Add<PenaltyDisabler>();
  scene.rewardPanel->LevelWon.Bind(won, [won = Ref<Node>(won), coins] {
    won->SetActive(true);
    coins->SetActive(false);
    Panel::CLOSE();
  });
}

}  // namespace

void AddEconomyArea(PuzzleScene& scene) {
  const Place corner = place::Inside(anchor::kTopRight, theme::kPillSize, {theme::kMargin, 60});
  Node& coins = BuildResourceCounter(*scene.frame.hud, {.type = ResourceType::Coin, .place = corner});

  scene.rewardPanel = BuildRewardPanel(*scene.frame.panels);
  scene.runner->panelReward = scene.rewardPanel;

  const FailDialogs dialogs = BuildFailDialogs(*scene.frame.dialogs);
  scene.tableIsFull = dialogs.tableIsFull;
  scene.tableIsFull->belt = scene.field.belt;
  scene.field.belt->OnBeltFull.Bind(scene.tableIsFull, &Panel::Show);
  scene.quitPanel = dialogs.quit;
  scene.quitPanel->rewardPanel = scene.rewardPanel;
  scene.hotKeys.quit.OnPress(scene.quitPanel, &Panel::Show);

  Node& penalties = Node::Create("penalties");
  penalties.Add<PuzzleQuitPenaltyController>();
  WireGivingUp(scene, penalties);
  WireWinning(scene, coins);
}

}  // namespace game
