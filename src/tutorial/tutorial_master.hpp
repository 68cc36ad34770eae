// Directs the tutorials of the puzzle scene, and answers the rest of the game's questions about tutorial levels.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/tutorial_type.hpp"

namespace game {

class ReferenceUI;
class Tutorial;
class Tutorial_Booster;
class TutorialIntermission;
class TutorialLabel;
struct TutorialTxt;

class TutorialMaster final : public Component {
 public:
  // The number of leading campaign levels that teach matching.
  static constexpr int totalPuzzleTutorialLvl = 1;

  static inline Ref<TutorialMaster> Instance;
  static inline Global<bool> _isTutorialEnabled{true};
  static inline Global<bool> _isUpgradeTutorialEnabled{true};
  // The between-stage screen waits for a tap, and the next board holds its tiles back.
  static inline Global<bool> isIntermissionActive;

  static bool IsTutorialEnabled();
  // What the debug switch stores.
  static int GetTutorialSaveIndex(bool on) { return on ? 0 : 1; }
  static bool IsMatch3Puzzle();
  static bool IsMatch3Tutorial();
  static bool IsPerkTutorial();
  static bool IsBoosterTutorial();
  static bool IsPuzzleTutorial();
  static void ClearScenarioStagesDataForTutorial();
  // Whether a between-stage screen is due; the answer is kept in `isIntermissionActive`.
  static bool PlayTutorialIntermission();
  static void ResetPuzzleSequenceIndexes();

  struct Parts {
    Refs<Tutorial> tutSequence;
    Refs<Tutorial_Booster> boosterTutorials;
    // Draws the world finger above the dimming overlay.
    Ref<Camera> tutorialCamera;
    Ref<ReferenceUI> container;
    Ref<TutorialLabel> label;
    Ref<TutorialIntermission> intermission;
  };
  explicit TutorialMaster(Parts parts) : _parts(std::move(parts)) {}

  Routine InitTutorial();
  void NextTutorialInLine();
  void RecheckTutorialConditions();
  bool CheckTutorialConditions(TutorialType type) const;
  bool IsTutorialComplete(TutorialType type) const;
  Ref<Tutorial> GetTutorialByType(TutorialType type) const;
  const TutorialTxt* GetTutorialText(TutorialType type, int index) const;
  Ref<ReferenceUI> GetTutorialContainerReference() const { return _parts.container; }

  void StartTutorialVisual(const TutorialTxt& txt);
  // Ends the tutorial that started last; the text box fades over `speed` seconds.
  void StopTutorial(float speed, bool success);
  void DebugTutorialCameraToggle(bool value);

  // `currentStage` is the number of stages finished.
  void OnMatch3TutorialStageComplete(int currentStage, int finalStage, float appearSpeed);
  void EndStageComplete();
  void OnTutorialLevelComplete(int currentStage, int finalStage, Ref<Node> rewardPanel, float appearSpeed);
  void SendMatch3Analytics(int step);

  TutorialType lastTutorial = TutorialType::NONE;

 private:
  void OnCreate() override;
  void ChooseTutorial();
  Ref<Tutorial> DueTutorial() const;
  Ref<Tutorial> GetBoosterTutorial(int level) const;
  void TryStart(TutorialType type);
  Routine StartTutorial(TutorialType type);
  void ListenToBelt(bool listen);
  void HideTextBox(float seconds);
  Routine ShowRewardPanelAsync(Ref<Node> rewardPanel);

  Parts _parts;
  TutorialType _nextTutorial = TutorialType::NONE;
  bool _isTutorialActive = false;
  RoutineHandle _startSequence;
};

// The templates "Tutorial/Tutorial_Puzzle" and "Tutorial/Tutorial_Upgrades". Their parent lies on a canvas.
Node& BuildPuzzleTutorial(Node& parent);
Node& BuildUpgradesTutorial(Node& parent);

}  // namespace game
