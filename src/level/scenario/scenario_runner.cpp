// The runner's state machine. How it chooses and makes a stage's board is in scenario_runner_stages.cpp.
#include "level/scenario/scenario_runner.hpp"

#include "board/background/puzzle_background.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "economy/level_end/session_record.hpp"
#include "kit/pellora.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/master/master_mode.hpp"
#include "level/stage_bar/skip_stage_controller.hpp"
#include "level/start/start_puzzle.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/boosters/booster.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "perks/offer/panel_no_perks_selection.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {
namespace {

using State = game::ScenarioState;
using Report = ScenarioElementState;

constexpr float kStageEffectsDelay = 1;
constexpr float kRewardsDelay = 1;
constexpr float kRestartDelay = 0.35f;
constexpr float kRedisplayDelay = 0.3f;
constexpr float kBarEntryDelay = 0.7f;
constexpr float kIntermissionAppearTime = 0.65f;
constexpr float kTutorialRewardsAppearTime = 0.25f;
constexpr int kDebugFinishedStage = 4;

// The list is emptied before the first effect runs, so an effect can add to it for the next time
// without disturbing the loop.
void RunAndClear(std::vector<Action>& effects) {
  for (const Action& effect : std::exchange(effects, {})) {
    if (effect) Guarded(effect);
  }
}

// Called on a win and by SkipScenario, not on a failure or a restart, so the furthest stage and
// the purchase count last through another try at the level.
void ForgetSkips() {
  V::Save(A::CURRENT_SCENARIO_LAST_COMPLETED_STAGE, 0);
  V::Save(A::CURRENT_SCENARIO_SKIP_STAGE_PURCHASES_COUNT, 0);
}

}  // namespace

ScenarioRunner::ScenarioRunner() = default;
ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::InjectData(UserProfile& profile) { _profile = &profile; }

// _progress counts steps, perk picks included, and _playableStage counts boards: at the end of
// steps 0, 100, 1 they are 3 and 2. Past the last step there is no value, which lets
// Condition_ScenarioStepIndex accept.
std::optional<int> ScenarioRunner::CurrentStep() const {
  if (_progress >= maxStage()) return std::nullopt;
  return _scenario.steps[_progress];
}

Ref<StartPuzzle> ScenarioRunner::startPuzzle() const { return node().Get<StartPuzzle>(); }

// Stores the stage rather than a flag, so the answer lapses by itself when _playableStage moves
// on.
void ScenarioRunner::SpyGlassWasUsed() {
  if (Instance) Instance->lastStageSpyGlassWasUsed = Instance->_playableStage;
}

bool ScenarioRunner::WasSpyGlassUsed() {
  return Instance && Instance->lastStageSpyGlassWasUsed == Instance->_playableStage;
}

void ScenarioRunner::OnCreate() {
  Instance = this;
  ReadScenario();
  _state = State::Initialization;
}

void ScenarioRunner::ReadScenario() {
  const IRemoteSettings& remote = Game::Instance()->Settings().Remote();
  auto scenario = ParseScenario(TutorialPuzzles::CheckForTutorialScenarioData(remote.ScenarioRawData()));
  if (!scenario) {
    Logger::Error(node().name + ": ScenarioData incorrect");
    const auto& builtIn = kit::Pellora::builtInConfig();
    scenario =
        ParseScenario(TutorialPuzzles::ArePerksWithheld() ? builtIn.scenarioNoPerksRawData : builtIn.scenarioRawData);
  }
  // The built-in text must parse, as value() throws on an empty result.
  _scenario = scenario.value();
}

void ScenarioRunner::OnUpdate() {
  switch (_state) {
    case State::Disabled:
      break;
    case State::Initialization:
      InitializeRun();
      break;
    case State::StepPreparation:
      PrepareStep();
      break;
    case State::WaitingForTutorialInput:
      _state = State::StepCreation;
      break;
    case State::StepCreation:
      CreateStep();
      break;
    case State::WaitingForStepFinish:
      PollStep();
      break;
    case State::StepFinish:
      FinishStep();
      break;
    case State::ScenarioFinish:
      FinishScenario();
      break;
    case State::WaitingForRewards:
      PollRewards();
      break;
  }
}

// Each of the steps below moves the state on before it calls out, so that a failure in there is never repeated.
void ScenarioRunner::InitializeRun() {
  // Without steps the run goes straight to its end, and as _report starts as ENDED, it counts as
  // won.
  _state = _scenario.steps.empty() ? State::ScenarioFinish : State::StepPreparation;
  _progress = 0;
  _playableStage = 0;
  _element = nullptr;
  _report = Report::ENDED;
  _cancelled = false;

  SessionRecord::Begin();
  ResetScenario();
  if (!_skipStage) _skipStage = std::make_unique<SkipStageController>(staginator, panelRewardSelection, this);
  _skipStage->NotifyAboutNewScenarioRun();
  PlayableStageChanged(0);
}

void ScenarioRunner::ResetScenario() {
  DifficultyShift = kNoShift;
  SkipPerks.Clear();
  Panel_TableIsFull::ResetDiscount();
  Panel_TableIsFull::PuzzleFailReset();
  Puzzle_Background::Fade(1);
  Booster::ResetDiscount();
  defaultBelt->Initialize();
  defaultBelt->Reset();
}

void ScenarioRunner::PrepareStep() {
  _state = State::StepCreation;
  StartPuzzle::ResetPuzzleItemCount();
  // True when the scenario has more steps than stages, which means at least one perk pick.
  arePerksEnabled = PlayableStagesCount() < maxStage();

  if (_scenario.IsPerkPick(_progress)) {
    _skipsPick = false;
    // Hands a callback to whatever is registered to skip perks. Clearing SkipPerks once it is
    // called spends the skip on this pick alone.
    SkipPerks([this] {
      _skipsPick = true;
      SkipPerks.Clear();
    });
  }
  if (_progress != 0 && TutorialMaster::Instance && TutorialMaster::PlayTutorialIntermission()) {
    _state = State::WaitingForTutorialInput;
    TutorialMaster::Instance->OnMatch3TutorialStageComplete(_playableStage, maxStage(), kIntermissionAppearTime);
  }
}

void ScenarioRunner::CreateStep() {
  _state = State::WaitingForStepFinish;
  // Without this, the ENDED of the step before would finish the new one at its first poll if no
  // element were set.
  _report = Report::BEGIN;
  _element = nullptr;

  const bool isPick = _scenario.IsPerkPick(_progress);
  isPick ? CreatePerkPick() : CreateStage();
  touchControls->SetActive(true);
  // Only a pick on offer announces the stage after it. Boards and skipped picks run the effects
  // held for a stage's start.
  if (isPick && !_skipsPick) {
    AnnounceComingStage();
  } else {
    RunAndClear(panelReward->OnStageStart_PerkEffects);
  }
}

void ScenarioRunner::CreatePerkPick() {
  if (_skipsPick) {
    _element = panelNoPerksSelection;
    ShowPickPanel(*panelNoPerksSelection, {});
    return;
  }
  _element = panelRewardSelection;
  ShowPickPanel(*panelRewardSelection, [this] {
    panelRewardSelection->ShowSelectionText();
    panelRewardSelection->StartPerksAppearAnimation();
    panelRewardSelection->ShowSpyglassBtn();
  });
}

void ScenarioRunner::ShowPickPanel(Panel& panel, Action afterDisplay) {
  staginator->node().SetActive(true);
  // This only schedules the display, 0.3 seconds on, so AfterDisplay is set by then. Before the
  // first DisplayAfterTransition it is empty, and that call shows the bar itself.
  if (NoTransitionAction) NoTransitionAction();
  panel.Show();
  Staginator::AfterDisplay.Set(this, std::move(afterDisplay));
  staginator->Mark(_playableStage, PlayableStagesCount());
}

void ScenarioRunner::DisplayAfterTransition() {
  NoTransitionAction = [this] {
    _redisplayCall =
        After(kRedisplayDelay, [this] { staginator->Display(kBarEntryDelay, [] { Staginator::AfterDisplay(); }); });
  };
  // Over a board, the bar's dimming would stay up for good.
  if (_state != State::WaitingForStepFinish || !_scenario.IsPerkPick(_progress)) return;
  staginator->DisplayAfterTransition([] { Staginator::AfterDisplay(); });
}

void ScenarioRunner::AnnounceComingStage() {
  const int next = _progress + 1;
  if (next >= maxStage() || _scenario.IsPerkPick(next)) return;
  // A level due to be hard overrides the step's own difficulty; below HARD no text is shown.
  const bool isHard = IsHardPuzzle((*_profile)->CurrentLevel(), _playableStage, true);
  const auto difficulty = isHard ? PuzzleDifficulty::HARD : static_cast<PuzzleDifficulty>(_scenario.steps[next]);
  if (difficulty >= PuzzleDifficulty::HARD) panelRewardSelection->ShowDifficultyText(difficulty);
}

void ScenarioRunner::CreateStage() {
  // A board is generated only when there is none to replay.
  if (ReplayStage() || GenerateStage()) {
    ApplyDifficultyShift();
    const Ref<Puzzle> board = startPuzzle()->puzzle();
    _element = board;
    board->node().SetActive(true);
  }
  // Mark takes the index from 0 and the increment follows: for the first board Mark gets 0, and
  // PlayableStageChanged then passes on 1.
  staginator->Mark(_playableStage, PlayableStagesCount());
  PlayableStageChanged(++_playableStage);
}

void ScenarioRunner::PollStep() {
  if (_element) _report = _element->GetState();
  if (_report == Report::FAILED) _state = State::ScenarioFinish;
  if (_report == Report::ENDED) _state = State::StepFinish;
}

void ScenarioRunner::FinishStep() {
  // A step that ends after a restart was asked for counts for nothing: no solved event, no
  // progress and no saved stage.
  if (_cancelled) {
    _report = Report::RESTART;
    _state = State::Disabled;
    return;
  }
  const int step = _scenario.steps.at(_progress);
  const bool wasStage = step != kPerkPickStep;
  const bool wasLast = _progress + 1 == maxStage();
  _state = wasLast ? State::ScenarioFinish : State::StepPreparation;

  OnPuzzleSolved();
  if (wasStage) {
    if (!panelReward->OnStageComplete_PerkEffects.empty()) {
      // The list is read when the delay is over, so effects added in that second run as well.
      After(kStageEffectsDelay, [this] { RunAndClear(panelReward->OnStageComplete_PerkEffects); });
    }
    Game::Instance()->PerksCore().DidCompleteStage();
  }
  ++_progress;
  // Playing an early stage again must not lower the record: with 3 saved and stage 1 done, 3
  // stays.
  const int furthest = std::max(V::GetInt(A::CURRENT_SCENARIO_LAST_COMPLETED_STAGE), _playableStage);
  V::Save(A::CURRENT_SCENARIO_LAST_COMPLETED_STAGE, furthest);
  // A perk pick's value of 100 fails this test, so it isn't reported as a finished stage.
  if (step <= static_cast<int>(PuzzleDifficulty::HARD)) PlayableStageFinished();
  if (wasStage || wasLast) GameAnalytics::TrackStageCompleted(_playableStage);
}

void ScenarioRunner::FinishScenario() {
  // ENDED alone counts as a win. After a failure the state is Disabled, but _progress and _element
  // stay, so PlayOn can resume the run.
  if (_report == Report::ENDED) {
    _state = State::WaitingForRewards;
    CompleteLevel();
    return;
  }
  _state = State::Disabled;
  OnScenarioFailed();
  ScenarioFinished();
}

void ScenarioRunner::CompleteLevel() {
  RunAndClear(panelReward->OnLevelComplete_PerkEffects);
  if (TutorialMaster::Instance && TutorialPuzzles::IsPremadeTutorialPuzzle()) {
    TutorialMaster::Instance->OnTutorialLevelComplete(_progress, maxStage(), panelReward->node(),
                                                      kTutorialRewardsAppearTime);
  } else {
    StopWaitingForRewardsPanel();
    _rewardsRoutine = StartRoutine(ShowRewardsAfterPause());
  }

  // All in one frame, so that no save holds the next level without this one's rewards.
  const WonLevel won{.number = (*_profile)->CurrentLevel() + 1,
                     .isMaster = MasterMode::IsMasterMode(),
                     .isTutorial = TutorialMaster::IsMatch3Puzzle()};
  // Has to come after won is filled, which reads the level before it moves: level index 6 gives
  // number 7.
  AdvanceProfile();
  ForgetSkips();
  // Also marks the level as won, which DebugForceCompleteLevel checks.
  _element = panelReward;
  panelReward->GrantRewards(won);
}

void ScenarioRunner::AdvanceProfile() {
  UserProfile& profile = **_profile;
  if (!MasterMode::IsMasterMode()) {
    profile.SetCampaignLevel(profile.CampaignLevel() + 1);
    profile.SetCompletedLevelsAfterGameStart(profile.CompletedLevelsAfterGameStart() + 1);
    return;
  }
  const auto& pool = Game::Instance()->Data().Puzzle().MasterMode().save.puzzles.patterns;
  // The pool index wraps while the master level keeps growing: in a pool of 40, index 39 is
  // followed by 0.
  const int next = profile.MasterPoolIndex() + 1;
  profile.SetMasterLevel(profile.MasterLevel() + 1);
  profile.SetMasterPoolIndex(next < std::ssize(pool) ? next : 0);
}

Routine ScenarioRunner::ShowRewardsAfterPause() {
  co_await Seconds(kRewardsDelay);
  panelReward->node().SetActive(true);
}

void ScenarioRunner::PollRewards() {
  _report = panelReward->GetState();
  // The rewards were granted on the win, so even a FAILED panel ends the level as completed.
  if (_report != Report::ENDED && _report != Report::FAILED) return;
  _state = State::Disabled;
  OnScenarioCompleted();
  ScenarioFinished();
}

void ScenarioRunner::PlayOn() {
  _state = State::WaitingForStepFinish;
  _report = Report::INPROGRESS;
  // The next poll reads the board again, and a report still FAILED would end the run once more.
  PlayOnApproved();
}

void ScenarioRunner::StopScenario() {
  RemoveBoard();
  _state = State::Disabled;
  OnScenarioFailed();
  Puzzle_Background::Fade(0);
}

void ScenarioRunner::RestartScenario() {
  _cancelled = true;
  _state = State::Disabled;
  RemoveBoard();
  HidePerkPick();
  // Two restarts in quick succession then start only one run.
  _restartCall.Kill();
  _restartCall = After(kRestartDelay, [this] { _state = State::Initialization; });
}

// Ends the run without calling OnScenarioFailed or ScenarioFinished.
void ScenarioRunner::SkipScenario() {
  _state = State::Disabled;
  _report = Report::FAILED;
  _element = nullptr;
  HidePerkPick();
  ForgetSkips();
}

// Both counters come from the caller, as picks count in one and not in the other. The announcement
// looks one step past the new position.
void ScenarioRunner::SkipStage(int scenarioProgress, int skipStageProgress) {
  _progress = scenarioProgress;
  _playableStage = skipStageProgress;
  PlayableStageFinished();
  AnnounceComingStage();
}

PuzzleDifficulty ScenarioRunner::TryIncreaseDifficulty(PuzzleDifficulty normal) {
  // Reading the shift uses it up, so one shift raises one difficulty.
  return std::exchange(DifficultyShift, kNoShift) == kNoShift ? normal : PuzzleDifficulty::HARD;
}

void ScenarioRunner::RemoveBoard() {
  startPuzzle()->ClearPuzzle();
  startPuzzle()->ClearBelt();
}

void ScenarioRunner::HidePerkPick() {
  // A display still pending would bring the bar back after it is hidden.
  _redisplayCall.Kill();
  Staginator::AfterDisplay.Clear();
  staginator->Hide();
  panelRewardSelection->node().SetActive(false);
  panelNoPerksSelection->node().SetActive(false);
}

void ScenarioRunner::DebugFinishScenario() {
  _playableStage = kDebugFinishedStage;
  PlayableStageChanged(_playableStage);
  PlayableStageFinished();
}

void ScenarioRunner::DebugForceCompleteLevel() {
  // The level is already won: a second completion would advance and pay again.
  if (_element.handle() == panelReward.handle()) return;
  DebugFinishScenario();
  // With ENDED below, the next update takes the winning path through CompleteLevel.
  _state = State::ScenarioFinish;
  _report = Report::ENDED;
  HidePerkPick();
}

}  // namespace game
