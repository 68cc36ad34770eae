/*
 * Builds the developer tools of the puzzle and of the menu. Both builders take the same course:
 * make the frame, add the component that answers the presses, fill the home and display layouts
 * with keys and switches, and call FinishDebugPanel last. The puzzle's version makes its name and
 * test mode overlays before that component, which is given both. Captions handed to a component
 * are created ahead of it, and the keys that call its methods are bound after it.
 */
#include "tools/debug/debug_layouts.hpp"

#include "core/data/v.hpp"
#include "level/start/start_puzzle.hpp"
#include "meta/characters/cast.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tools/debug/debug_panel_frame.hpp"
#include "tools/debug/debug_puzzle.hpp"
#include "tools/debug/debug_puzzle_name.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tools/debug/puzzle_selection_keybind.hpp"
#include "tools/debug/puzzle_test_mode.hpp"
#include "tools/overlays/developer_controls.hpp"
#include "tools/overlays/resources_debug_view.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {
namespace {

using namespace tools;
using theme::Tone;

constexpr Vec2 kButtonSize{130, 84};
constexpr float kStepWidth = 140;
// Clear of the settings button on one side and of the panel's own on the other.
constexpr float kOverlayMargin = 196;

// The keys stand on either side of the caption, which is made before the panel that they belong to.
void AddCounterKeys(Text& caption, Ref<DebugPuzzleScene> panel, std::string_view name, int step,
                    void (DebugPuzzleScene::*decrease)(), void (DebugPuzzleScene::*increase)()) {
  // The caption must be a direct child of its line, as AddCounterLine makes it, since the keys are
  // added to its parent.
  Node& line = *caption.node().parent();
  // The minus key is moved to the front and the plus key stays at the end, so each further call
  // puts its keys outside the earlier ones. Steps 1 and then 10 give -10, -1, caption, +1, +10.
  Key(line, fmt::format("-{}", step), {.name = fmt::format("{}_down_{}", name, step), .width = kStepWidth})
      .OnPress(panel, decrease)
      .root->MoveToFirst();
  Key(line, fmt::format("+{}", step), {.name = fmt::format("{}_up_{}", name, step), .width = kStepWidth})
      .OnPress(panel, increase);
}

// The text starts empty; the caption is returned so that a panel component can be given it and
// AddCounterKeys can find the line.
Ref<Text> AddCounterLine(Node& column) { return Caption(Line(column), "", Cell(), Align::Centre, theme::type::kBody); }

// The value is read again at each call, so a switch follows changes made elsewhere. Only 1 counts
// as on; 0 or any other number is off. The key is kept as a pointer, so its text must outlive the
// returned function.
std::function<bool()> IsStored(const char* key) {
  return [key] { return V::GetInt(key) == 1; };
}

Ref<Debug_PuzzleName> AddNameOverlay(Node& overlays) {
  Node& root = AddRect(overlays, "puzzle_name", place::TopBand(84, 300, kOverlayMargin));
  Node& panel = theme::RoundBox(root, place::Fill(), theme::kShade, theme::kRadius / 2)->node();
  panel.SetActive(false);
  // The component sits on the root, which stays active, while the box and its text hide and show
  // beneath it.
  return root.Add<Debug_PuzzleName>(
      {.panel = panel, .puzzleNameText = LightCaption(panel, "No Puzzle", place::Fill(Insets::All(4)))});
}

// The caller fills in the parts that exist outside the overlay, such as the spawner, and the rest
// are filled in here. Parts is taken by value, so the caller's copy is untouched. Everything must
// be set before PuzzleTestMode is added, because that is when it receives them.
Ref<PuzzleTestMode> AddTestMode(Node& overlays, PuzzleTestMode::Parts parts) {
  constexpr float kToolbarHeight = 128;
  Node& root = AddRect(overlays, "test_mode");
  // Hidden from the start, along with all that is built beneath it.
  root.SetActive(false);

  const Ref<Image> toolbar =
      theme::RoundBox(root, place::TopBand(kToolbarHeight, 168, kOverlayMargin), theme::kCream, theme::kRadius / 2);
  toolbar->blocksTouch = true;
  parts.toolbarRT = toolbar->rect();
  Node& keys = AddRow(toolbar->node(), "keys", place::Fill(Insets::All(kSpacing)), {.spacing = kSpacing});
  // The keys and the caption are created in their order along the row. Their actions are bound
  // further down, since the component they call needs the caption and does not exist yet.
  const auto slide = Key(keys, "Slide", {.name = "toolbar_toggle", .tone = Tone::Violet, .width = 120});
  const auto previous = Key(keys, "<", {.name = "previous_pattern", .width = 76});
  parts.currentPuzzleIndexText = Caption(keys, "", Cell(), Align::Centre);
  const auto next = Key(keys, ">", {.name = "next_pattern", .width = 76});
  const auto again = Key(keys, "Again", {.tone = Tone::Green, .width = 130});
  const auto filters = Key(keys, "Filters", {.tone = Tone::Violet, .width = 150});

  const auto dialog =
      theme::Dialog(root, {.name = "filters_panel", .title = "Filters", .tone = Tone::Violet, .dim = true});
  dialog.root->SetActive(false);
  parts.panelFilters = dialog.root;
  // Captures the dialog by reference, which holds because the helper is used only within this
  // function. The dropdowns get an empty option list here.
  const auto filter = [&dialog](std::string name, std::string label) {
    Node& line = Line(*dialog.body);
    Caption(line, std::move(label), Cell(300));
    return theme::DropdownField(line, std::move(name), {}, Cell());
  };
  parts.difficulty = filter("filter_difficulty", "Difficulty");
  parts.dateAdded = filter("filter_date", "Added");
  parts.version = filter("filter_version", "Version");

  const auto mode = root.Add<PuzzleTestMode>(parts);
  // One press has two receivers: the test mode handles it as a change of selection, and the
  // spawner restarts the current puzzle.
  again.OnPress(mode, &PuzzleTestMode::OnPuzzleSelectionChange)
      .OnPress(parts.startPuzzle, &StartPuzzle::RestartCurrentPuzzle);
  slide.OnPress(mode, &PuzzleTestMode::ToolbarToggle);
  previous.OnPress(mode, &PuzzleTestMode::SetPreviousPuzzle);
  next.OnPress(mode, &PuzzleTestMode::SetNextPuzzle);
  filters.OnPress(mode, &PuzzleTestMode::FilterPanelToggle);
  // Closing goes through the same toggle as the Filters key, so the test mode hears of both.
  dialog.close.OnPress(mode, &PuzzleTestMode::FilterPanelToggle);
  Key(Line(*dialog.footer), "Apply", {.name = "apply_filters", .tone = Tone::Green})
      .OnPress(mode, &PuzzleTestMode::ApplyFilterChanges);
  return mode;
}

void AddLocationSwitcher(Node& column) {
  Node& line = Line(column);
  // Created first so that it stands left of the caption, but bound only after the switcher, which
  // in turn needs the caption.
  const auto previous = Key(line, "<", {.name = "prev_loc", .width = kStepWidth});
  const auto switcher = line.Add<Debug_switch_loc>(Caption(line, "", Cell(), Align::Centre, theme::type::kBody));
  previous.OnPress(switcher, &Debug_switch_loc::prev_locat);
  Key(line, ">", {.name = "next_loc", .width = kStepWidth}).OnPress(switcher, &Debug_switch_loc::next_locat);
  Key(line, "Go there", {.tone = Tone::Green, .width = 236}).OnPress(switcher, &Debug_switch_loc::go_new_loc);
}

void AddDisplaySwitches(const DebugPanelFrame& frame, Ref<DebugPuzzleScene> panel) {
  using P = DebugPuzzleScene;
  Node& display = *frame.testLayout;
  AddDebugSwitch(display, "pattern_name", "Pattern name",
                 {[] { return PuzzleTestMode::isActive || Debug_PuzzleName::IsEnabled(); },
                  [panel] { panel->PuzzleNameOn(); }, [panel] { panel->PuzzleNameOff(); }});
  AddDebugSwitch(display, "tile_tags", "Tile tags",
                 {IsStored(A::DEBUG_SHOW_TILE_TAG), P::PuzzleTileTagOn, P::PuzzleTileTagOff});
  // The view goes into the overlays, outside the panel's own layouts. The switch below reads the
  // same stored key as the wallet switch of the menu's tools.
  BuildResourcesDebugView(*frame.overlays);
  AddDebugSwitch(display, "wallet", "Wallet",
                 {IsStored(A::DEBUG_SHOW_RESOURCES), P::ShowResourcesOn, P::ShowResourcesOff});
}

}  // namespace

// Both references are passed on to the test mode, and the spawner also goes to the debug panel, so
// the level and economy areas must have set them before this is called.
void BuildPuzzleDebugTools(Ref<StartPuzzle> spawner, Ref<Panel> tableIsFull) {
  using P = DebugPuzzleScene;
  const DebugPanelFrame frame = BuildDebugPanelFrame(place::Inside(anchor::kTopRight, kButtonSize, {20, 190}), 1000);
  const auto name = AddNameOverlay(*frame.overlays);
  const auto testMode =
      AddTestMode(*frame.overlays, {.startPuzzle = spawner, .panelPuzzleName = name, .panelTableIsFull = tableIsFull});

  Node& home = *frame.homeLayout;
  const auto level = AddCounterLine(home);
  const auto stage = AddCounterLine(home);
  // Reserved now to keep its place between the stage and item counters. Its keys are added once
  // the panel they call exists.
  Node& flow = Line(home);
  const auto items = AddCounterLine(home);
  const auto panel =
      frame.root->Add<DebugPuzzleScene>({.puzzleName = name,
                                         .puzzleKeybind = frame.overlays->Add<PuzzleSelectionKeybind>(testMode),
                                         .panelPuzzleTestMode = testMode,
                                         .puzzle = spawner,
                                         .currentLvlTxt = level,
                                         .currentStgTxt = stage,
                                         .puzzleItemsTxt = items});
  // The smaller step comes first, which puts the keys for 1 next to the caption and those for 10
  // outside them.
  AddCounterKeys(*level, panel, "level", 1, &P::LevelDecrease1, &P::LevelIncrease1);
  AddCounterKeys(*level, panel, "level", 10, &P::LevelDecrease10, &P::LevelIncrease10);
  AddCounterKeys(*stage, panel, "stage", 1, &P::StageDecrease1, &P::StageIncrease1);
  AddCounterKeys(*items, panel, "items", 1, &P::PuzzleItemDecrease1, &P::PuzzleItemIncrease);
  Key(flow, "Go to level", {.tone = Tone::Green}).OnPress(panel, &P::StartlevelSelection);
  Key(flow, "Win stage", {.tone = Tone::Gold}).OnPress(panel, &P::SkipPuzzleStage);
  Key(flow, "Win level", {.tone = Tone::Gold}).OnPress(panel, &P::CompleteLevel);

  // Switching is left to the panel's methods, while the state shown is read from the test mode
  // itself, so no second copy of it is kept here.
  AddDebugSwitch(home, "test_mode", "Pattern test mode",
                 {[] { return *PuzzleTestMode::isActive; }, [panel] { panel->EnablePuzzleTestMode(); },
                  [panel] { panel->DisablePuzzleTestMode(); }});
  AddDebugSwitch(home, "tutorials", "Tutorials",
                 {TutorialMaster::IsTutorialEnabled, P::TutorialDebugOn, P::TutorialDebugOff});
  AddCheatLines(home);
  Node& last = Line(home);
  Key(last, "Add boosters", {.tone = Tone::Gold}).OnPress(Boosters_Currency::DebugAddBoosters);
  Key(last, "Pattern editor").OnPress(panel, &P::StartEditor);

  AddDisplaySwitches(frame, panel);
  FinishDebugPanel(frame, panel, "The arrows browse patterns in the test mode.");
}

// Needs nothing from the menu scene. Unlike the puzzle's version it has no overlays or counters,
// so the panel component can be added as soon as the frame is made.
void BuildMenuDebugTools() {
  using P = Debug_Puzzle;
  const DebugPanelFrame frame = BuildDebugPanelFrame(place::Inside(anchor::kTopLeft, kButtonSize, {20, 380}), 700);
  const auto panel = frame.root->Add<Debug_Puzzle>();

  Node& home = *frame.homeLayout;
  AddLocationSwitcher(home);
  Key(Line(home), "Complete all tasks", {.tone = Tone::Gold}).OnPress(panel, &P::CompleteAllLocationTasks);
  AddDebugSwitch(home, "tutorials", "Tutorials",
                 {TutorialMaster::IsTutorialEnabled, P::Tutorial_Debug_On, P::Tutorial_Debug_Off});
  AddCheatLines(home);
  Node& last = Line(home);
  Key(last, "Add boosters", {.tone = Tone::Gold}).OnPress(P::Add_boosters_Debug);
  Key(last, "Pattern editor").OnPress(P::StartEditor);

  Node& display = *frame.testLayout;
  // The debug panel is switched off first, and the animation is played within the same press.
  Key(Line(display), "Test animation").OnPress([panel] {
    panel->PanelToggle(false);
    Main_Char_Identity::Play(Test_Anims::kTrigger);
  });
  // Both directions call the same function, so it is not told which way the switch went; the state
  // shown comes from the stored key.
  AddDebugSwitch(display, "wallet", "Wallet in the puzzle",
                 {IsStored(A::DEBUG_SHOW_RESOURCES), P::ShowResourcesInPuzzle, P::ShowResourcesInPuzzle});
  FinishDebugPanel(frame, panel, "K plays the main character's test animation.");
}

}  // namespace game
