// The puzzle scene's debug panel: jumps, skips, the test mode and the display switches.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Debug_PuzzleName;
class PuzzleTestMode;
class StartPuzzle;
class UserProfile;

class DebugPuzzleScene : public Component {
 public:
  struct Parts {
    Ref<Debug_PuzzleName> puzzleName;
    Ref<PuzzleTestMode> testMode;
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

  void PanelToggle(bool value);
  void ChangeLevelValue(int valueToAdd);
  // Only the label follows: a jump always starts at the first stage.
  void ChangeStageValue(int valueToAdd);
  void ChangeItemValue(int valueToAdd);
  void StartlevelSelection();
  void SkipPuzzleStage();
  void CompleteLevel();
  void StartEditor();

  void SwitchPuzzleName(bool on);
  static void SwitchTileTags(bool on);
  void EnablePuzzleTestMode();
  void DisablePuzzleTestMode();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowPatternData();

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
