// The puzzle scene's debug panel: jumps, skips, the test mode and the display switches.
#pragma once

#include "tools/debug/debug_panel.hpp"

namespace game {

class Debug_PuzzleName;
class PuzzleSelectionKeybind;
class PuzzleTestMode;
class StartPuzzle;
class UserProfile;

class DebugPuzzleScene : public DebugPanel {
 public:
  struct Parts {
    Ref<Debug_PuzzleName> puzzleName;
    Ref<PuzzleSelectionKeybind> puzzleKeybind;
    Ref<PuzzleTestMode> panelPuzzleTestMode;
    Ref<StartPuzzle> puzzle;
    Ref<Text> currentLvlTxt;
    Ref<Text> currentStgTxt;
    Ref<Text> puzzleItemsTxt;
  };
  explicit DebugPuzzleScene(const Parts& parts) : _parts(parts) {}

  // The panel refuses to open while it is set.
  static inline Global<bool> tempDisabled;

  // The switch of every developer tool.
  static bool IsDebugEnabledInRemote();
  static void InjectData(UserProfile& userProfile) { _userProfile = &userProfile; }
  static void TutorialDebugOn();
  static void DebugSkipTutorial(UserProfile& userProfile);
  static void TutorialDebugOff() { DebugSkipTutorial(**_userProfile); }

  void LevelIncrease1() { ChangeLevelValue(1); }
  void LevelDecrease1() { ChangeLevelValue(-1); }
  void LevelIncrease10() { ChangeLevelValue(10); }
  void LevelDecrease10() { ChangeLevelValue(-10); }
  // Only the label follows: a jump always starts at the first stage.
  void StageIncrease1() { ChangeStageValue(1); }
  void StageDecrease1() { ChangeStageValue(-1); }
  void PuzzleItemIncrease() { ChangeItemValue(1); }
  void PuzzleItemDecrease1() { ChangeItemValue(-1); }

  void StartlevelSelection();
  void SkipPuzzleStage();
  void CompleteLevel();
  void StartEditor();

  void PuzzleNameOn() { SwitchPuzzleName(true); }
  void PuzzleNameOff() { SwitchPuzzleName(false); }
  static void ShowResourcesOn() { SwitchResources(true); }
  static void ShowResourcesOff() { SwitchResources(false); }
  static void PuzzleTileTagOn() { SwitchTileTags(true); }
  static void PuzzleTileTagOff() { SwitchTileTags(false); }
  void EnablePuzzleTestMode();
  void DisablePuzzleTestMode();

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool CanOpen() const override { return !tempDisabled; }
  void ShowPatternData();
  void ChangeLevelValue(int valueToAdd);
  void ChangeStageValue(int valueToAdd);
  void ChangeItemValue(int valueToAdd);
  void SwitchPuzzleName(bool on);
  static void SwitchResources(bool on);
  static void SwitchTileTags(bool on);

  static inline Global<UserProfile*> _userProfile;

  Parts _parts;
  // Campaign and master levels together.
  int _totalLvlSelection = 0;
  int _stgSelection = 0;
};

// On the button that opens a debug panel.
class DebugButtonActiveSelf : public Component {
  void OnCreate() override;
};

}  // namespace game
