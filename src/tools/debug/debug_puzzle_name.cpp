#include "tools/debug/debug_puzzle_name.hpp"

#include "core/data/v.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/widgets/text.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"

namespace game {

bool Debug_PuzzleName::IsEnabled() { return V::GetInt(A::PUZZLENAME_DEBUG) == 1; }

void Debug_PuzzleName::OnCreate() { Instance = this; }

void Debug_PuzzleName::OnStart() { PuzzleNamePanelToggle(IsEnabled()); }

void Debug_PuzzleName::PuzzleNamePanelToggle(bool value) { _parts.panel->SetActive(value); }

void Debug_PuzzleName::SetPuzzleName(std::string name, std::string uid, std::optional<PuzzleDifficulty> difficulty) {
  if (!ScenarioRunner::Instance || !ScenarioRunner::Instance->parameters) return;
  const PuzzleParameters& stage = *ScenarioRunner::Instance->parameters;
  _puzzleNameString = name.empty() ? stage._name : std::move(name);
  _puzzleUidString = uid.empty() ? stage._uid : std::move(uid);
  _difficulty = difficulty.value_or(stage._difficulty);
  RefreshPuzzleName();
}

void Debug_PuzzleName::RefreshPuzzleName() {
  _parts.puzzleNameText->SetText(fmt::format("{} | {} | ITEMS {} ({}) \n UID {} ", _puzzleNameString,
                                             EnumName(_difficulty), *StartPuzzle::totalItemCount,
                                             *StartPuzzle::systemTotalItemCount, _puzzleUidString));
}

void Debug_PuzzleName::ResetName() { _parts.puzzleNameText->SetText("No Puzzle"); }

}  // namespace game
