/*
 * Builds the editor's pages and its main footer from the shared tool widgets, and connects their
 * keys to the code that does the work. The record list and the form are made in one order: lay out
 * the widgets, gather their references in a Parts, move that into a component on the page, and
 * only then connect the keys, which call that component. The builders keep no state themselves; it
 * lives in the components, and a builder returns the controller or node through which its caller
 * drives the result.
 */
#include "tools/editor/editor_layouts.hpp"

#include "core/text/string_extension.hpp"
#include "engine/services/services.hpp"
#include "tools/editor/controller_create_puzzle_data.hpp"
#include "tools/editor/controller_show_data_ledger.hpp"
#include "tools/editor/controller_show_scenarios_ledger.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/editor/utility_data_fill.hpp"
#include "tools/editor_io/io_tools.hpp"
#include "tools/editor_io/notification.hpp"
#include "tools/patterns/puzzle_data_editor.hpp"
#include "tools/patterns/simulate_puzzle_gameplay.hpp"
#include "tools/surface/data_modification.hpp"
#include "tools/tool_widgets.hpp"

namespace game {
namespace {

using namespace tools;
using theme::Tone;

// Also sets the page size of the list, which counts the rows it is given.
constexpr int kRowsPerPage = 10;
constexpr float kRowHeight = 132;
// One width for the captions of all Labelled lines, so that their controls line up.
constexpr float kLabelWidth = 300;

// Returns the box and not the text, so hiding a mark takes its label along.
Node& AddMark(Node& row, std::string text, Color color) {
  Node& mark = theme::RoundBox(row, Cell(130, 46), color)->node();
  theme::Label(mark, std::move(text), {.size = theme::type::kSmallest, .place = place::Fill(), .color = kWhite});
  return mark;
}

Ref<DataLedgerItem> AddRecordRow(Node& rows, int index) {
  constexpr float kKeyWidth = 170;
  constexpr float kDetailSize = 28;
  Node& row = theme::RoundBox(rows, place::Wide(kRowHeight), theme::kSand, theme::kRadius / 2)->node();
  // The right inset leaves room for a key with a gap on both sides: kSpacing + 170 + kSpacing.
  Node& texts = AddColumn(row, "texts", place::Fill({.left = 24, .right = kKeyWidth + 2 * kSpacing}));
  Node& first = Line(texts, 60);
  Node& second = Line(texts, 44);
  const auto detail = [&](float width) { return Caption(second, "", Cell(width, 44), Align::Start, kDetailSize); };
  const auto key = [&](const std::string& label, const char* name, Tone tone) {
    // The index keeps the names apart from row to row: edit_0, copy_0 and delete_0, then edit_1.
    const auto made = Key(row, label, {.name = fmt::format("{}_{}", name, index), .tone = tone});
    // All three keys take the same spot at the right edge, as ButtonToggle leaves just one of them
    // active.
    RectOf(*made.root).SetPlace(place::Inside(anchor::kRight, {kKeyWidth, kLine}, {kSpacing, 0}));
    return made;
  };
  const auto edit = key("Edit", "edit", Tone::Blue);
  const auto copy = key("Copy", "copy", Tone::Violet);
  const auto remove = key("Delete", "delete", Tone::Red);

  // A braced list is evaluated from left to right, so these calls also set the order of the
  // children: the name and then its marks in the first line, the four details in the second. The
  // order has to follow the declaration in Parts as well.
  const auto item =
      row.Add<DataLedgerItem>({.name = Caption(first, "", Cell(0, 60)),
                               .difficulty = detail(250),
                               .group = detail(220),
                               .creationdate = detail(260),
                               .version = detail(0),
                               .inRelease = AddMark(first, "release", theme::kGreen),
                               .inBuild = AddMark(first, "build", theme::kBlue),
                               .error = AddMark(first, "error", theme::kRed),
                               .btnEdit = edit.root,
                               .btnCopy = copy.root,
                               .btnDelete = remove.root,
                               .notification = BuildNotification(row, "Copied to the clipboard", {}, theme::kViolet)});
  edit.OnPress(item, &DataLedgerItem::Edit);
  copy.OnPress(item, &DataLedgerItem::Copy);
  remove.OnPress(item, &DataLedgerItem::Delete);
  // Picks the key to start with; without this the three would lie on top of each other.
  item->ButtonToggle(IOButton::EDIT);
  return item;
}

// Returns the line, so that the caller can put the control after the caption.
Node& Labelled(Node& page, std::string label) {
  Node& line = Line(page);
  Caption(line, std::move(label), Cell(kLabelWidth));
  return line;
}

void AddTitle(Node& line, std::string title) {
  Caption(line, std::move(title), Cell(), Align::Start, theme::type::kBody);
}

void AddNote(Node& page, std::string text) {
  Caption(page, std::move(text), Cell(0, 120), Align::Start, theme::type::kTiny);
}

Ref<Create_Result_Message> AddResultLine(Node& page) {
  // Starts with no height; Display unfolds it to 100 and Hide folds it again.
  const Ref<Image> background = theme::RoundBox(page, place::Wide(0), theme::kViolet, theme::kRadius / 2);
  Node& line = background->node();
  // Both texts share the line, and the message component activates the one that fits.
  const auto text = [&line](std::string words) {
    return &Caption(line, std::move(words), Cell(), Align::Centre)->node();
  };
  return line.Add<Create_Result_Message>(
      {.background = background, .success = text("The record is saved"), .fail = text("The record no longer exists")});
}

void AddScenarios(Node& page) {
  AddTitle(Line(page), "Stored scenarios");
  Node& keys = Line(page);
  Node& rows =
      theme::ScrollList(theme::Well(page, place::Fill()), "scenarios", place::Fill(Insets::All(kSpacing)), kSpacing)
          ->content()
          .node();
  // The inner call runs first, as the edits need the list they act on. The list sits on the page
  // but fills the scroll content, and destroys all children there at each redraw, so nothing else
  // can be kept in it.
  const auto edits = page.Add<ScenariosModification>(page.Add<Controller_ShowScenariosLedger>(rows));
  Key(keys, "Create", {.tone = Tone::Green}).OnPress(edits, &ScenariosModification::Scenario_Create);
  Key(keys, "Add step", {.width = 210}).OnPress(edits, &ScenariosModification::Scenario_Add);
  Key(keys, "Remove", {.tone = Tone::Red}).OnPress(edits, &ScenariosModification::Scenario_Remove);
  // Row numbers grow down the list, so up is -1. A press that would pass either end does nothing.
  Key(keys, "Up", {.width = 100}).OnPress([edits] { edits->Scenario_Move(-1); });
  Key(keys, "Down", {.width = 140}).OnPress([edits] { edits->Scenario_Move(1); });
  Key(keys, "Reload", {.tone = Tone::Violet}).OnPress(edits, &ScenariosModification::Scenario_Load);
}

}  // namespace

Ref<Controller_ShowDataLedger> BuildRecordList(Node& parent) {
  constexpr int kLongTurn = 10;
  Node& page = Column(parent, "record_list");
  Node& filter = Labelled(page, "On this page");
  const auto difficulty = theme::DropdownField(filter, "filter", {}, Cell());
  // The options must include ALL, which the next line selects so that the filter starts by letting
  // every record through.
  UtilityDataFill::CreareDropDownOptions<PuzzleDifficulty>(*difficulty, true);
  difficulty->Show(static_cast<int>(PuzzleDifficulty::ALL));
  const auto apply = Key(filter, "Filter", {.name = "apply_filter", .width = 200});
  const auto clear = Key(filter, "Clear", {.name = "clear_filter", .tone = Tone::Violet, .width = 200});

  Controller_ShowDataLedger::Parts parts;
  Node& rows = Column(page, "rows");
  // The rows have to be gathered before the list is added: it divides by their number to find its
  // page count.
  for (int index = 0; index < kRowsPerPage; ++index) parts.rows.push_back(AddRecordRow(rows, index));

  Node& pager = Line(page);
  const auto farBack = Key(pager, "-10", {.name = "back_ten_pages", .tone = Tone::Violet, .width = 150});
  const auto previous = Key(pager, "Previous", {.name = "previous_page"});
  parts.paginatorNumber = Caption(pager, "", Cell(200), Align::Centre);
  const auto next = Key(pager, "Next", {.name = "next_page"});
  const auto farOn = Key(pager, "+10", {.name = "on_ten_pages", .tone = Tone::Violet, .width = 150});

  // Moves parts away, so the caption of the page number had to be stored in it before this.
  const auto list = page.Add<Controller_ShowDataLedger>(std::move(parts));
  previous.OnPress(list, &Controller_ShowDataLedger::PreviousPage);
  next.OnPress(list, &Controller_ShowDataLedger::NextPage);
  // A long turn past either end stops at the first or last page: from page 4, -10 shows page 1.
  farBack.OnPress([list] { list->Turn(-kLongTurn); });
  farOn.OnPress([list] { list->Turn(kLongTurn); });
  const auto filters = page.Add<Controller_Filters>(difficulty, list);
  apply.OnPress(filters, &Controller_Filters::Apply);
  clear.OnPress(filters, &Controller_Filters::Clear);
  return list;
}

Ref<Controller_CreatePuzzleData> BuildRecordForm(Node& parent, Ref<DataModification> surface) {
  Node& page = Column(parent, "record_form");
  page.SetActive(false);
  AddTitle(Line(page), "Record");
  Controller_CreatePuzzleData::Parts parts;
  parts.name = theme::TextField(Labelled(page, "Name"), "name", "001_label", Cell());
  // The options of both drop-downs are left empty here; the form fills them in its OnCreate.
  parts.difficulty = theme::DropdownField(Labelled(page, "Difficulty"), "difficulty", {}, Cell());
  parts.group = theme::DropdownField(Labelled(page, "Group"), "group", {}, Cell());
  Node& packages = Labelled(page, "Export with");
  parts.addToBuild = theme::CheckBox(packages, "add_to_build", "the build", Cell());
  parts.addToRelease = theme::CheckBox(packages, "add_to_release", "the release", Cell());

  AddRect(page, "gap", place::Wide(kSpacing));
  Node& keys = Line(page);
  const auto cancel = Key(keys, "Close", {.name = "close_record", .tone = Tone::Red});
  const auto save = Key(keys, "Save", {.name = "save_record", .tone = Tone::Green});
  const auto build = Key(keys, "Lay out tiles", {.name = "build_record", .guarded = true});
  // The form needs the key itself and not just its press: it hides the key for a new record until
  // that is saved.
  parts.btn_build = build.controller;
  parts.message = AddResultLine(page);

  const auto form = page.Add<Controller_CreatePuzzleData>(std::move(parts));
  cancel.OnPress(form, &Controller_CreatePuzzleData::Cancel);
  save.OnPress(form, &Controller_CreatePuzzleData::Save);
  // Build takes an argument, hence a lambda and not a method pointer. Both references are copied
  // into it, as the handler outlives this call.
  build.OnPress([form, surface] { form->Build(*surface); });
  return form;
}

Node& BuildToolsPage(Node& parent) {
  constexpr int kMostLevels = 10'000;
  Node& page = Column(parent, "tools_page");
  page.SetActive(false);

  AddTitle(Line(page), "Simulation");
  AddNote(page,
          "Writes reports of the pattern and the item count that each stage would get, or lists the uids of master "
          "mode's pool.");
  Node& simulation = Labelled(page, "Levels");
  const auto levels = theme::TextField(simulation, "simulated_levels", "", Cell());
  levels->content = InputField::Content::Integer;
  levels->Show(std::to_string(Simulate_Puzzle_Gameplay::kDefaultLevels));
  const auto simulate = Key(simulation, "Simulate", {.tone = Tone::Green, .width = 240});
  const auto masterPool = Key(simulation, "Master pool", {.width = 280});

  AddTitle(Line(page), "Batch");
  AddNote(page,
          "Redates, sorts and renumbers the patterns of one version, or of all when it is left empty. It reads the "
          "exported file, or else the shipped package, and changes neither.");
  Node& batch = Labelled(page, "Version");
  const auto version = theme::TextField(batch, "batch_version", "All", Cell());
  version->Show(std::string(PuzzleDataEditor::kDefaultVersion));
  const auto run = Key(batch, "Run", {.name = "run_batch", .tone = Tone::Green, .width = 240});
  const auto combine = Key(batch, "Combine", {.width = 240});

  // One caption serves all four tools, so each result replaces the last.
  const auto outcome = Caption(theme::Well(page, place::Wide(140)), "No tool has run yet",
                               place::Fill(Insets::All(kSpacing)), Align::Centre, theme::type::kTiny);
  // This handler and the next three capture by copy, because they run after the locals here are
  // gone.
  simulate.OnPress([=] {
    // The typed count is held between 0 and kMostLevels: 25000 becomes 10000, and -5 becomes 0.
    outcome->SetText(
        Simulate_Puzzle_Gameplay::Run(std::clamp(StringExtension::StringToInt(levels->text()), 0, kMostLevels)));
  });
  masterPool.OnPress([=] { outcome->SetText(Simulate_Puzzle_Gameplay::ReportMasterPool()); });
  run.OnPress([=] {
    // The file is read at each press, so a fresh export counts at once. If the read gives nothing,
    // the tool receives an empty text.
    outcome->SetText(
        PuzzleDataEditor::StartEditor(services().files.Read(kPackageExchangeFile).value_or(""), version->text()));
  });
  combine.OnPress([=] { outcome->SetText(PuzzleDataEditor::CombineIndividualToString()); });

  AddScenarios(page);
  return page;
}

Node& AddEditorFooter(Node& parent, std::string name) {
  return AddRow(parent, std::move(name), place::BottomBand(kEditorFooterHeight, 0, theme::kMargin),
                {.spacing = kSpacing});
}

// Each key calls a method of the editor, so the footer needs no reference to the pages.
Node& BuildEditorFooter(Node& parent, Ref<PuzzleEditor> editor) {
  Node& footer = AddEditorFooter(parent, "footer");
  Key(footer, "Home", {.name = "editor_home", .tone = Tone::Red}).OnPress(editor, &PuzzleEditor::Home);
  Key(footer, "Play", {.name = "editor_play", .tone = Tone::Gold}).OnPress(editor, &PuzzleEditor::LoadPuzzleScene);
  Key(footer, "List").OnPress(editor, &PuzzleEditor::ShowPuzzleList);
  Key(footer, "New", {.tone = Tone::Green}).OnPress(editor, &PuzzleEditor::CreateNewPuzzle);
  Key(footer, "In / out", {.name = "io"}).OnPress(editor, &PuzzleEditor::EnableIO);
  Key(footer, "Tools").OnPress(editor, &PuzzleEditor::ShowTools);
  return footer;
}

}  // namespace game
