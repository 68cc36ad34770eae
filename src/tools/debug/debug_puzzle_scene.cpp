#include "tools/debug/debug_puzzle_scene.hpp"

#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/config/puzzle_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "engine/widgets/text.hpp"
#include "level/difficulty/hard_stages.hpp"
#include "level/master/master_mode.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/bar/booster_label.hpp"
#include "tools/debug/debug_level_selector.hpp"
#include "tools/debug/debug_puzzle_name.hpp"
#include "tools/debug/puzzle_selection_keybind.hpp"
#include "tools/debug/puzzle_test_mode.hpp"
#include "tools/overlays/resources_debug_view.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {
namespace {

const PuzzleByLevelPool& Campaign() { return Game::Instance()->Settings().Puzzle().Campaign; }

void SwitchTutorials(bool on) {
  TutorialMaster::_isTutorialEnabled = on;
  V::Save(A::TUTORIAL_DEBUG, TutorialMaster::GetTutorialSaveIndex(on));
}

bool IsTutorialRunning() { return TutorialMaster::Instance && TutorialMaster::IsPuzzleTutorial(); }

void StopTutorial() {
  if (CoroutineAnimations::Instance) CoroutineAnimations::Instance->StopAnimation();
  TutorialMaster::Instance->StopTutorial(0, true);
}

}  // namespace

bool DebugPuzzleScene::IsDebugEnabledInRemote() {
  return Game::IsInstanceAlive() && Game::Instance()->HasSettings() &&
         Game::Instance()->Settings().Remote().Debug_isEnabled() == 1;
}

void DebugPuzzleScene::TutorialDebugOn() { SwitchTutorials(true); }

void DebugPuzzleScene::DebugSkipTutorial(UserProfile& userProfile) {
  if (TutorialMaster::IsPuzzleTutorial() && Game::Instance()->ScenesSystem().CurrentScene() == Scene::Puzzle) {
    ScenarioStagesData::Clear();
    Puzzle::ClearAllSavePuzzleSequenceIndex(-1);
    Booster_label::canPurchaseBoosters = true;
    if (userProfile.CampaignLevel() < TutorialMaster::totalPuzzleTutorialLvl) {
      DebugLevelSelector::SetDebugLevelProgressData(TutorialMaster::totalPuzzleTutorialLvl, userProfile, Campaign());
    }
  }
  SwitchTutorials(false);
}

void DebugPuzzleScene::OnEnable() {
  if (TileTouch::instance) TileTouch::instance->SetEnabled(false);
  _parts.panelPuzzleTestMode->TurnOffFilterPanel();

  const ScenarioRunner& runner = *ScenarioRunner::Instance;
  const bool stageHasBegun = !runner.ScenarioDataInstance().IsPerkPick(runner.ScenarioProgress());
  _totalLvlSelection = (*_userProfile)->CampaignLevel() + (*_userProfile)->MasterLevel();
  _stgSelection = runner.PlayableStage() - (stageHasBegun ? 1 : 0);
  ChangeLevelValue(0);
  ChangeStageValue(0);
  ShowPatternData();
}

void DebugPuzzleScene::OnDisable() {
  if (TileTouch::instance) TileTouch::instance->SetEnabled(true);
  ShowPatternData();
}

void DebugPuzzleScene::ShowPatternData() {
  const int onBoard = StartPuzzle::totalItemCount;
  StartPuzzle::systemTotalItemCount = std::min(*StartPuzzle::systemTotalItemCount, onBoard);
  _parts.puzzleItemsTxt->SetText(fmt::format("Items: {}", onBoard));
  if (onBoard <= 0) {
    _parts.puzzleName->ResetName();
  } else if (!PuzzleTestMode::isActive) {
    _parts.puzzleName->SetPuzzleName();
  }
}

void DebugPuzzleScene::ChangeLevelValue(int valueToAdd) {
  _totalLvlSelection = std::max(0, _totalLvlSelection + valueToAdd);
  const int masterNumber = _totalLvlSelection - MasterMode::GetLastCampaingLevelIndex();
  _parts.currentLvlTxt->SetText(masterNumber > 0 ? fmt::format("Master {}", masterNumber)
                                                 : fmt::format("Level {}", _totalLvlSelection + 1));
}

void DebugPuzzleScene::ChangeStageValue(int valueToAdd) {
  _stgSelection = std::clamp(_stgSelection + valueToAdd, 0, kLastStage);
  _parts.currentStgTxt->SetText(fmt::format("Stage {}", _stgSelection + 1));
}

void DebugPuzzleScene::ChangeItemValue(int valueToAdd) {
  _parts.puzzleKeybind->testMode->AddRemoveUniqueItemInPuzzle(valueToAdd);
  ShowPatternData();
}

void DebugPuzzleScene::StartlevelSelection() {
  DebugLevelSelector::SetDebugLevelProgressData(_totalLvlSelection, **_userProfile, Campaign());
}

void DebugPuzzleScene::SkipPuzzleStage() {
  PanelToggle(false);
  _parts.puzzle->WinPuzzle();
  _parts.panelPuzzleTestMode->OnPuzzleSelectionChange();
  if (IsTutorialRunning()) StopTutorial();
  // After a full belt the runner has stopped asking the board.
  ScenarioRunner& runner = *ScenarioRunner::Instance;
  if (runner.ScenarioState() == ScenarioState::Disabled && _parts.puzzle->puzzle() &&
      runner.ScenarioElement() == Ref<IScenarioElement>(_parts.puzzle->puzzle()))
    runner.PlayOn();
}

void DebugPuzzleScene::CompleteLevel() {
  PanelToggle(false);
  _parts.panelPuzzleTestMode->OnPuzzleSelectionChange();
  if (IsTutorialRunning()) {
    if (MaskedOverlay::Instance) MaskedOverlay::Instance->StopOverlayMask();
    for (int step = 0; step < kStagesPerLevel && (*_userProfile)->CampaignLevel() == 0; ++step)
      TutorialMaster::Instance->SendMatch3Analytics(step);
    StopTutorial();
  }
  _parts.puzzle->ClearPuzzle();
  _parts.puzzleName->ResetName();
  GameAnalytics::TrackStageCompleteOnDebugLeveComplete(LevelCompleteType::WIN_DEBUG);
  ScenarioRunner::Instance->DebugForceCompleteLevel();
}

void DebugPuzzleScene::StartEditor() {
  ScenarioRunner::Instance->DebugFinishScenario();
  GameAnalytics::TrackLevelFailedOnApplicationQuitOrDebug(LevelCompleteType::FAIL_DEBUG);
  Game::Instance()->ScenesSystem().LoadScene(Scene::Editor);
}

void DebugPuzzleScene::SwitchPuzzleName(bool on) {
  _parts.puzzleName->PuzzleNamePanelToggle(on);
  V::Save(A::PUZZLENAME_DEBUG, on ? 1 : 0);
}

void DebugPuzzleScene::SwitchResources(bool on) {
  V::Save(A::DEBUG_SHOW_RESOURCES, on ? 1 : 0);
  ResourcesDebugView::isActive = on;
}

void DebugPuzzleScene::SwitchTileTags(bool on) {
  V::Save(A::DEBUG_SHOW_TILE_TAG, on ? 1 : 0);
  Puzzle::Debug_ToggleTileTags();
}

void DebugPuzzleScene::EnablePuzzleTestMode() {
  node().SetActive(false);
  _parts.panelPuzzleTestMode->EnableTestMode();
}

void DebugPuzzleScene::DisablePuzzleTestMode() {
  Game::Instance()->ScenesSystem().LoadScene(Scene::Puzzle);
  _parts.panelPuzzleTestMode->node().SetActive(false);
}

void DebugButtonActiveSelf::OnCreate() {
  if (DebugPuzzleScene::IsDebugEnabledInRemote()) {
    DebugPuzzleScene::tempDisabled = false;
  } else {
    node().SetActive(false);
  }
}

}  // namespace game
