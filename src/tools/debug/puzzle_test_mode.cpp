#include "tools/debug/puzzle_test_mode.hpp"

#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "engine/widgets/text.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tools/debug/debug_puzzle_name.hpp"
#include "tools/editor/utility_data_fill.hpp"
#include "tools/patterns/puzzle_filters.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/panels/panel.hpp"
#include "ui/panels/vignette.hpp"

namespace game {
namespace {

constexpr char allDropdownOption[] = "All";
constexpr int kMostItems = 15;
constexpr int kEasyItems = 6;
constexpr float kToolbarSlide = 0.6f;

void EndTutorial() {
  TutorialMaster::Instance->StopTutorial(0, true);
  BoostersController::Instance->AllBoosterToggle(true);
  Panel_boosters::Instance->AllElementToggle(true);
  Booster_label::canPurchaseBoosters = true;
  Panel_boosters::Instance->Refresh();
  BoostersController::Instance->UpdateStates(true);
}

}  // namespace

int PuzzleTestMode::GetUniqueItemCountInPuzzle(PuzzleDifficulty difficulty) {
  const bool harder = difficulty > PuzzleDifficulty::EASY && difficulty < PuzzleDifficulty::ALL;
  return kEasyItems + (harder ? 2 * static_cast<int>(difficulty) : 0);
}

void PuzzleTestMode::EnableTestMode() {
  if (isActive) return;
  if (TutorialMaster::Instance && TutorialMaster::IsPuzzleTutorial()) EndTutorial();
  // The level itself is over: its steps must not follow a browsed board.
  ScenarioRunner::Instance->SkipScenario();
  Overlay::CLOSE();
  Vignette::CLOSE();
  node().SetActive(true);
}

void PuzzleTestMode::OnEnable() {
  _parts.panelPuzzleName->PuzzleNamePanelToggle(true);
  isActive = true;
  InitAllDropdownValues();
  SetPuzzleDifficulty(PuzzleDifficulty::EASY);
}

void PuzzleTestMode::OnDisable() {
  isActive = false;
  _parts.panelPuzzleName->PuzzleNamePanelToggle(Debug_PuzzleName::IsEnabled());
}

void PuzzleTestMode::InitAllDropdownValues() {
  _puzzleData = {};
  std::vector<std::string> versions{allDropdownOption};
  for (const Data_Puzzle& header : Game::Instance()->Data().Puzzle().AllPuzzles().allPuzzles) {
    _puzzleData.entities.push_back({header});
    if (std::find(versions.begin() + 1, versions.end(), header.version) == versions.end())
      versions.push_back(header.version);
  }

  std::vector<std::string> dates;
  for (const PuzzlesByDate& group : PuzzleFilters::FilterPuzzlesByDataAdded(_puzzleData, CalendarDateFormat::YY_MM_DD))
    dates.push_back(group.stringDate);
  auto shownDates =
      CalendarDate::ConvertDateFormat(dates, CalendarDateFormat::YY_MM_DD, CalendarDateFormat::MM_DD_YY, true, '/');
  dates.insert(dates.begin(), allDropdownOption);
  shownDates.insert(shownDates.begin(), allDropdownOption);
  _puzzlesByDatesOptions = std::move(dates);

  UtilityDataFill::CreareDropDownOptions<PuzzleDifficulty>(*_parts.difficulty, true);
  _parts.dateAdded->SetOptions(std::move(shownDates));
  _parts.version->SetOptions(std::move(versions));
  for (const Ref<Dropdown>& filter : {_parts.difficulty, _parts.dateAdded, _parts.version}) filter->Show(0);
}

std::vector<Entity> PuzzleTestMode::GetCurrentPuzzlePool() const {
  std::vector<Entity> pool = PuzzleFilters::CreatePuzzlesByDifficultyFile(_puzzleData, false)
                                 .at(static_cast<int>(_currentPuzzleDifficulty))
                                 .puzzles;
  std::erase_if(pool, [this](const Entity& entity) {
    const int date = _parts.dateAdded->value();
    return (date != 0 && entity.puzzleData.creationdate != _puzzlesByDatesOptions.at(date)) ||
           (_parts.version->value() != 0 && entity.puzzleData.version != _parts.version->SelectedText());
  });
  return pool;
}

void PuzzleTestMode::StepDifficulty(int step) {
  const int next =
      std::clamp(static_cast<int>(_currentPuzzleDifficulty) + step, 0, static_cast<int>(PuzzleDifficulty::ALL));
  SetPuzzleDifficulty(static_cast<PuzzleDifficulty>(next));
}

void PuzzleTestMode::SetPuzzleDifficulty(PuzzleDifficulty difficulty) {
  _currentPuzzleDifficulty = difficulty;
  _currentPuzzlePool = GetCurrentPuzzlePool();
  RestartPuzzle();
}

void PuzzleTestMode::RestartPuzzle() {
  _currentPuzzleIndex = 0;
  DebugChangeCurrentPuzzleIndex(0);
}

void PuzzleTestMode::DebugChangeCurrentPuzzleIndex(int value) {
  const auto count = static_cast<int>(_currentPuzzlePool.size());
  if (count > 0) _currentPuzzleIndex = (_currentPuzzleIndex + value + count) % count;
  _parts.currentPuzzleIndexText->SetText(fmt::format("{}/{}", count > 0 ? _currentPuzzleIndex + 1 : 0, count));
  if (count == 0) return;

  const Data_Puzzle& header = _currentPuzzlePool[_currentPuzzleIndex].puzzleData;
  if (!_parts.startPuzzle->CreatePuzzle(header)) {
    Logger::Error(fmt::format("Pattern {} ({}) cannot be played", header.name, header.uid));
    _parts.currentPuzzleIndexText->SetText(_parts.currentPuzzleIndexText->text() + " broken");
    return;
  }
  OnPuzzleSelectionChange();
  const int items = GetUniqueItemCountInPuzzle(header.difficulty);
  ScenarioRunner::Instance->parameters = PuzzleParameters(header.difficulty, header.uid, items, header.name);
  StartPuzzle::systemTotalItemCount = items;
  _parts.panelPuzzleName->SetPuzzleName(header.name, header.uid, header.difficulty);
  _parts.startPuzzle->puzzle()->node().SetActive(true);
}

void PuzzleTestMode::OnPuzzleSelectionChange() {
  _parts.startPuzzle->ClearBelt();
  _parts.panelTableIsFull->node().SetActive(false);
}

void PuzzleTestMode::FilterPanelToggle() {
  const bool wasShown = _parts.panelFilters->activeSelf();
  _parts.panelFilters->SetActive(!wasShown);
  TileTouch::instance->SetEnabled(wasShown);
}

void PuzzleTestMode::ApplyFilterChanges() {
  FilterPanelToggle();
  SetPuzzleDifficulty(static_cast<PuzzleDifficulty>(_parts.difficulty->value()));
}

void PuzzleTestMode::ToolbarToggle() {
  const Vec2 at = _parts.toolbarRT->anchoredPosition();
  _parts.toolbarRT->SetAnchoredPosition({at.x == 0 ? kToolbarSlide * _parts.toolbarRT->size().x : 0, at.y});
}

void PuzzleTestMode::AddRemoveUniqueItemInPuzzle(int count) {
  ApplyUniqueItemsInPuzzleCount(StartPuzzle::systemTotalItemCount + count);
}

void PuzzleTestMode::ApplyUniqueItemsInPuzzleCount(int count) {
  if (!_parts.startPuzzle->puzzle()) return;
  StartPuzzle::systemTotalItemCount = std::clamp(count, 1, kMostItems);
  Puzzle::ReFill_Puzzle_Content(StartPuzzle::systemTotalItemCount);
}

}  // namespace game
