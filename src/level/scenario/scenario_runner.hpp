// Carries one level through its steps, perk picks and puzzle stages, and hands over to the level-complete panel.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "core/prelude.hpp"
#include "level/scenario/scenario_data.hpp"
#include "level/scenario/scenario_element.hpp"
#include "level/scenario/scenario_stages_data.hpp"

namespace game {

class Panel;
class Panel_NoPerksSelection;
class Panel_Reward;
class Panel_RewardSelection;
class SkipStageController;
class Staginator;
class StartPuzzle;
class TilesBelt;
class UserProfile;

class ScenarioRunner : public Component {
 public:
  static constexpr int kNoShift = -1;

  ScenarioRunner();
  ~ScenarioRunner() override;

  static inline Ref<ScenarioRunner> Instance;
  // Whether the running scenario has perk picks.
  static inline Global<bool> arePerksEnabled{true};

  // With 0 as a run starts, then with the new `PlayableStage` after each board is created.
  static inline Event<int> PlayableStageChanged;
  static inline Event<> PlayableStageFinished;
  // The level was won, failed or left.
  static inline Event<> ScenarioFinished;
  static inline Event<> PlayOnApproved;

  // Wired by the scene.
  Ref<Staginator> staginator;
  Ref<Panel_RewardSelection> panelRewardSelection;
  Ref<Panel_NoPerksSelection> panelNoPerksSelection;
  Ref<Panel_Reward> panelReward;
  Ref<Node> touchControls;
  Ref<TilesBelt> defaultBelt;
  Event<> OnScenarioFailed;
  Event<> OnScenarioCompleted;
  // Any step finished.
  Event<> OnPuzzleSolved;

  // Set by perk effects. `SkipPerks` is asked before a pick, and calls what it is given to have the pick skipped.
  Callback<Action> SkipPerks;
  int DifficultyShift = kNoShift;

  // Of the stage on the board, with any handicap of this attempt; none before the first.
  std::optional<PuzzleParameters> parameters;

  static void InjectData(UserProfile& profile);

  game::ScenarioState ScenarioState() const { return _state; }
  const ScenarioData& ScenarioDataInstance() const { return _scenario; }
  // The index of the current step.
  int ScenarioProgress() const { return _progress; }
  // Boards created so far: the index of the coming stage during a pick, and one more while that stage is played.
  int PlayableStage() const { return _playableStage; }
  int PlayableStagesCount() const { return _scenario.StageCount(); }
  int maxStage() const { return static_cast<int>(_scenario.steps.size()); }
  // None once the last step has finished.
  std::optional<int> CurrentStep() const;
  Ref<IScenarioElement> ScenarioElement() const { return _element; }
  Ref<StartPuzzle> startPuzzle() const;

  // Levels and stages count from 0.
  static bool IsHardPuzzle(int level, int stage, bool startAfterLevel5);
  static PuzzleDifficulty StageDifficulty(int level, int stage);
  static std::optional<Data_Puzzle> SelectPuzzleByLevel(int currentLevel, int currentStage);
  static std::optional<Data_Puzzle> GetPuzzleByUid(std::string_view uid);
  static int IncrementPuzzleIndex(std::span<const Data_Puzzle> headers, int next);
  static bool IsPuzzleContentCompleted();
  static int GetTotalPuzzleContentLevelCount();

  static void SpyGlassWasUsed();
  static bool WasSpyGlassUsed();

  // Goes on with the same board after a full belt.
  void PlayOn();
  void StopScenario();
  void RestartScenario();
  void Restart() { RestartScenario(); }
  void SkipScenario();
  void OnQuit() { ScenarioFinished(); }
  void StopWaitingForRewardsPanel() { _rewardsRoutine.Stop(); }
  void SkipStage(int scenarioProgress, int skipStageProgress);
  // `HARD` when a perk has asked for it, which uses the request up.
  PuzzleDifficulty TryIncreaseDifficulty(PuzzleDifficulty normal);
  // For the curtain, once it has opened.
  void DisplayAfterTransition();

  void DebugFinishScenario();
  void DebugForceCompleteLevel();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void ReadScenario();
  void InitializeRun();
  void ResetScenario();
  void PrepareStep();
  void CreateStep();
  void CreatePerkPick();
  void CreateStage();
  void ShowPickPanel(Panel& panel, Action afterDisplay);
  void AnnounceComingStage();
  bool ReplayStage();
  bool GenerateStage();
  void ApplyDifficultyShift();
  std::optional<Data_Puzzle> CreateSubstitute(PuzzleDifficulty difficulty);
  void PollStep();
  void FinishStep();
  void FinishScenario();
  void CompleteLevel();
  void AdvanceProfile();
  void PollRewards();
  void RemoveBoard();
  void HidePerkPick();
  Routine ShowRewardsAfterPause();

  static inline Global<UserProfile*> _profile;

  ScenarioData _scenario;
  game::ScenarioState _state = game::ScenarioState::Disabled;
  int _progress = 0;
  int _playableStage = 0;
  Ref<IScenarioElement> _element;
  ScenarioElementState _report = ScenarioElementState::ENDED;
  bool _cancelled = false;
  bool _skipsPick = false;
  // Brings the stage bar in for a pick. Empty until the curtain, which does that for the first, has opened.
  Action NoTransitionAction;
  std::optional<int> lastStageSpyGlassWasUsed;
  std::unique_ptr<SkipStageController> _skipStage;
  RoutineHandle _rewardsRoutine;
  Tween _restartCall;
  Tween _redisplayCall;
};

}  // namespace game
