#include "tools/debug/debug_layouts.hpp"

#include "core/data/v.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tools/debug/debug_panel_frame.hpp"
#include "tools/debug/debug_puzzle.hpp"
#include "tools/debug/debug_puzzle_name.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tools/debug/puzzle_test_mode.hpp"
#include "tools/overlays/developer_controls.hpp"

namespace game {
namespace {

using namespace tools;
using theme::Tone;

constexpr Vec2 kButtonSize{130, 84};
constexpr float kStepWidth = 140;

// A caption between keys that step it down and up. `stepped` is told by how much.
struct Counter {
  Ref<Text> caption;
  std::vector<std::pair<theme::ButtonView, int>> keys;

  void Bind(Ref<DebugPuzzleScene> panel, void (DebugPuzzleScene::*stepped)(int)) const {
    for (const auto& [key, step] : keys) key.OnPress([=, step = step] { ((*panel).*stepped)(step); });
  }
};

Counter AddCounter(Node& column, std::string_view name, std::initializer_list<int> steps) {
  Node& line = Line(column);
  Counter counter;
  for (const int step : steps) {
    if (step > 0 && !counter.caption) counter.caption = Caption(line, "", Cell(), Align::Centre, theme::type::kBody);
    const std::string keyName = fmt::format("{}_{}_{}", name, step > 0 ? "up" : "down", std::abs(step));
    counter.keys.emplace_back(Key(line, fmt::format("{:+}", step), {.name = keyName, .width = kStepWidth}), step);
  }
  return counter;
}

Ref<Debug_PuzzleName> AddNameOverlay(Node& overlays) {
  Node& root = AddRect(overlays, "puzzle_name", place::TopBand(84, 300, 170));
  Node& panel = theme::RoundBox(root, place::Fill(), theme::kShade, theme::kRadius / 2)->node();
  panel.SetActive(false);
  return root.Add<Debug_PuzzleName>({.panel = panel, .text = LightCaption(panel, "No Puzzle", place::Fill(Insets::All(4)))});
}

Ref<PuzzleTestMode> AddTestMode(Node& overlays, PuzzleTestMode::Parts parts) {
  constexpr float kToolbarHeight = 128;
  Node& root = AddRect(overlays, "test_mode");
  root.SetActive(false);

  const Ref<Image> toolbar = theme::RoundBox(root, place::TopBand(kToolbarHeight, 168, 170), theme::kCream, theme::kRadius / 2);
  toolbar->blocksTouch = true;
  parts.toolbar = toolbar->rect();
  Node& keys = AddRow(toolbar->node(), "keys", place::Fill(Insets::All(kSpacing)), {.spacing = kSpacing});
  const auto slide = Key(keys, "Slide", {.name = "toolbar_toggle", .tone = Tone::Grey, .width = 130});
  const auto previous = Key(keys, "<", {.name = "previous_pattern", .width = 100});
  parts.currentPuzzleIndexText = Caption(keys, "", Cell(), Align::Centre);
  const auto next = Key(keys, ">", {.name = "next_pattern", .width = 100});
  const auto filters = Key(keys, "Filters", {.tone = Tone::Violet, .width = 190});

  const auto dialog = theme::Dialog(root, {.name = "filters_panel", .title = "Filters", .tone = Tone::Violet, .dim = true});
  dialog.root->SetActive(false);
  parts.panelFilters = dialog.root;
  const auto filter = [&dialog](std::string name, std::string label) {
    Node& line = Line(*dialog.body);
    Caption(line, std::move(label), Cell(300));
    return theme::DropdownField(line, std::move(name), {}, Cell());
  };
  parts.difficulty = filter("filter_difficulty", "Difficulty");
  parts.dateAdded = filter("filter_date", "Added");
  parts.version = filter("filter_version", "Version");

  const auto mode = root.Add<PuzzleTestMode>(std::move(parts));
  slide.OnPress(mode, &PuzzleTestMode::ToolbarToggle);
  previous.OnPress(mode, &PuzzleTestMode::SetPreviousPuzzle);
  next.OnPress(mode, &PuzzleTestMode::SetNextPuzzle);
  filters.OnPress(mode, &PuzzleTestMode::FilterPanelToggle);
  dialog.close.OnPress(mode, &PuzzleTestMode::FilterPanelToggle);
  Key(Line(*dialog.footer), "Apply", {.name = "apply_filters", .tone = Tone::Green}).OnPress(mode, &PuzzleTestMode::ApplyFilterChanges);
  root.Add<Debug_OnInput>()->debugActions = {{"left", [mode] { mode->SetPreviousPuzzle(); }},
                                             {"right", [mode] { mode->SetNextPuzzle(); }},
                                             {"down", [mode] { mode->DecreasePuzzleDifficulty(); }},
                                             {"up", [mode] { mode->IncreasePuzzleDifficulty(); }}};
  return mode;
}

void AddLocationSwitcher(Node& column) {
  Node& line = Line(column);
  const auto previous = Key(line, "<", {.name = "prev_loc", .width = kStepWidth});
  const auto switcher = line.Add<Debug_switch_loc>(Caption(line, "", Cell(), Align::Centre, theme::type::kBody));
  previous.OnPress(switcher, &Debug_switch_loc::prev_locat);
  Key(line, ">", {.name = "next_loc", .width = kStepWidth}).OnPress(switcher, &Debug_switch_loc::next_locat);
  Key(line, "Go there", {.tone = Tone::Green, .width = 236}).OnPress(switcher, &Debug_switch_loc::go_new_loc);
}

}  // namespace

void BuildPuzzleDebugTools(Ref<StartPuzzle> spawner, Ref<Panel> tableIsFull) {
  const DebugPanelFrame frame = BuildDebugPanelFrame(place::Inside(anchor::kTopRight, kButtonSize, {20, 190}), 1030);
  const auto name = AddNameOverlay(*frame.overlays);
  const auto testMode = AddTestMode(*frame.overlays, {.startPuzzle = spawner, .panelPuzzleName = name, .panelTableIsFull = tableIsFull});

  Node& home = *frame.homeLayout;
  const Counter level = AddCounter(home, "level", {-10, -1, 1, 10});
  const Counter stage = AddCounter(home, "stage", {-1, 1});
  Node& flow = Line(home);
  const Counter items = AddCounter(home, "items", {-1, 1});
  const auto panel = frame.root->Add<DebugPuzzleScene>({.puzzleName = name, .testMode = testMode, .puzzle = spawner,
                                                        .currentLvlTxt = level.caption, .currentStgTxt = stage.caption, .puzzleItemsTxt = items.caption});
  frame.requests->toggled.Bind(panel, &DebugPuzzleScene::PanelToggle);
  level.Bind(panel, &DebugPuzzleScene::ChangeLevelValue);
  stage.Bind(panel, &DebugPuzzleScene::ChangeStageValue);
  items.Bind(panel, &DebugPuzzleScene::ChangeItemValue);
  Key(flow, "Go to level", {.tone = Tone::Green}).OnPress(panel, &DebugPuzzleScene::StartlevelSelection);
  Key(flow, "Win stage", {.tone = Tone::Gold}).OnPress(panel, &DebugPuzzleScene::SkipPuzzleStage);
  Key(flow, "Win level", {.tone = Tone::Gold}).OnPress(panel, &DebugPuzzleScene::CompleteLevel);

  AddDebugSwitch(home, "test_mode", "Pattern test mode", [] { return *PuzzleTestMode::isActive; },
                 [panel](bool on) { on ? panel->EnablePuzzleTestMode() : panel->DisablePuzzleTestMode(); });
  AddCheatLines(home);
  Node& last = Line(home);
  Key(last, "Add boosters", {.tone = Tone::Gold}).OnPress(Boosters_Currency::DebugAddBoosters);
  Key(last, "Pattern editor").OnPress(panel, &DebugPuzzleScene::StartEditor);

  Node& display = *frame.testLayout;
  AddDebugSwitch(display, "pattern_name", "Pattern name", [] { return PuzzleTestMode::isActive || Debug_PuzzleName::IsEnabled(); },
                 [panel](bool on) { panel->SwitchPuzzleName(on); });
  AddDebugSwitch(display, "tile_tags", "Tile tags", [] { return V::GetInt(A::DEBUG_SHOW_TILE_TAG) == 1; }, DebugPuzzleScene::SwitchTileTags);
  AddRecordingLines(frame);
}

void BuildMenuDebugTools() {
  const DebugPanelFrame frame = BuildDebugPanelFrame(place::Inside(anchor::kTopLeft, kButtonSize, {20, 380}), 690);
  const auto panel = frame.root->Add<Debug_Puzzle>();
  frame.requests->toggled.Bind(panel, &Debug_Puzzle::PanelToggle);

  Node& home = *frame.homeLayout;
  AddLocationSwitcher(home);
  Key(Line(home), "Complete all tasks", {.tone = Tone::Gold}).OnPress(panel, &Debug_Puzzle::CompleteAllLocationTasks);
  AddCheatLines(home);
  Node& last = Line(home);
  Key(last, "Add boosters", {.tone = Tone::Gold}).OnPress(Boosters_Currency::DebugAddBoosters);
  Key(last, "Pattern editor").OnPress(Debug_Puzzle::StartEditor);
  AddRecordingLines(frame);
}

}  // namespace game
