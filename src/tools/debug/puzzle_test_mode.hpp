// Lets a developer browse the patterns, the editor's own included, and play any of them.
#pragma once

#include "core/prelude.hpp"
#include "level/content/data_package.hpp"

namespace engine {
class Dropdown;
}

namespace game {

class Debug_PuzzleName;
class Panel;
class StartPuzzle;

// The mode lasts for as long as its node is active; leaving it loads the scene anew.
class PuzzleTestMode : public Component {
 public:
  static inline Global<bool> isActive;

  struct Parts {
    Ref<StartPuzzle> startPuzzle;
    Ref<Debug_PuzzleName> panelPuzzleName;
    Ref<Panel> panelTableIsFull;
    Ref<Node> panelFilters;
    Ref<Dropdown> difficulty;
    Ref<Dropdown> dateAdded;
    Ref<Dropdown> version;
    Ref<Text> currentPuzzleIndexText;
    Ref<Rect> toolbarRT;
  };
  explicit PuzzleTestMode(const Parts& parts) : _parts(parts) {}

  static int GetUniqueItemCountInPuzzle(PuzzleDifficulty difficulty);

  void EnableTestMode();
  void SetNextPuzzle() { DebugChangeCurrentPuzzleIndex(1); }
  void SetPreviousPuzzle() { DebugChangeCurrentPuzzleIndex(-1); }
  void IncreasePuzzleDifficulty() { StepDifficulty(1); }
  void DecreasePuzzleDifficulty() { StepDifficulty(-1); }
  void SetPuzzleDifficulty(PuzzleDifficulty difficulty);
  // Shows the first pattern that passes the filters.
  void RestartPuzzle();
  std::vector<Entity> GetCurrentPuzzlePool() const;
  // Empties the belt, and closes the panel of a full one.
  void OnPuzzleSelectionChange();

  void FilterPanelToggle();
  void ApplyFilterChanges();
  void TurnOffFilterPanel() { _parts.panelFilters->SetActive(false); }
  void ToolbarToggle();

  void AddRemoveUniqueItemInPuzzle(int count);
  void ApplyUniqueItemsInPuzzleCount(int count);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void InitAllDropdownValues();
  void StepDifficulty(int step);
  void DebugChangeCurrentPuzzleIndex(int value);

  Parts _parts;
  // Headers only.
  DataPackage _puzzleData;
  // The dates as they are stored, one for each option of the drop-down.
  std::vector<std::string> _puzzlesByDatesOptions;
  PuzzleDifficulty _currentPuzzleDifficulty = PuzzleDifficulty::EASY;
  std::vector<Entity> _currentPuzzlePool;
  int _currentPuzzleIndex = 0;
};

}  // namespace game
