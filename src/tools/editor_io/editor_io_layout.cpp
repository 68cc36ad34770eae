/*
 * Builds the input and output part of the editor: three footers that replace one another, the page
 * for a finished export, the progress panel and the toasts. Keys are wired to components that sit
 * on the footers, and these pass the work on to Import and Export on the editor's node. Nearly
 * everything starts hidden, and a panel hides itself before it shows the next. The toasts are tied
 * to nothing here, since they answer to the shared Notification event.
 */
#include "tools/editor/controller_show_data_ledger.hpp"
#include "tools/editor/editor_layouts.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/editor_io/export.hpp"
#include "tools/editor_io/import.hpp"
#include "tools/editor_io/io_tools.hpp"
#include "tools/editor_io/notification.hpp"
#include "tools/tool_widgets.hpp"

namespace game {
namespace {

using namespace tools;
using theme::Tone;

Node& HiddenFooter(Node& parent, std::string name) {
  Node& footer = AddEditorFooter(parent, std::move(name));
  footer.SetActive(false);
  return footer;
}

// Each panel that takes the footer's place gets this key, and Return leads from there through the
// editor back to the list.
void AddBackKey(Node& row, Ref<IOPanel> panel) {
  Key(row, "Back", {.tone = Tone::Red}).OnPress(panel, &IOPanel::Return);
}

// In the list's place.
Ref<Controller_SaveOptions> AddSaveOptions(Node& parent, Node& page) {
  // The root stays hidden until Offer has filled it, so the save keys cannot be pressed before
  // there is a package to save.
  Node& root = AddRect(parent, "save_options");
  root.SetActive(false);
  // Takes over the place of the list's page, which the export hides when it begins.
  Node& column = Column(root, "lines", RectOf(page).place());
  const auto options =
      root.Add<Controller_SaveOptions>({.summary = Scroller(column, place::Fill()), .exported = Caption(column, "")});

  Node& footer = AddEditorFooter(root, "footer");
  AddBackKey(footer, options);
  Key(footer, "To file", {.tone = Tone::Green}).OnPress(options, &Controller_SaveOptions::ExportToFile);
  Key(footer, "To clipboard").OnPress(options, &Controller_SaveOptions::ToClipboard);
  return options;
}

void AddToasts(Node& parent) {
  using enum Notification::TYPE;
  // The toasts share one spot and lie over each other. That works because each answers to its own
  // type, and a type without a toast here would be announced without anything to see.
  Node& spot = AddRect(parent, "toasts", place::BottomBand(120, kEditorFooterHeight + 200, 140));
  BuildNotification(spot, "Copied to the clipboard", COPYTOCLIPBOARD, theme::kGreen);
  BuildNotification(spot, "Pasted the record", PASTEFROMCLIPBOARD, theme::kGreen);
  BuildNotification(spot, "Saved to the file", SAVEDTOFILE, theme::kGreen);
  BuildNotification(spot, "Imported the file", IMPORTFROMFILE, theme::kGreen);
  BuildNotification(spot, "Failed: that record is already listed", PASTEFROMCLIPBOARDFAILED, theme::kRed);
  // Answers both a bad paste and a package with at least one malformed record, in which case the
  // other records may still have come in.
  BuildNotification(spot, "Failed: not a valid record", IMPORTFAILED, theme::kRed);
  BuildNotification(spot, fmt::format("Failed: {} is missing or holds no package", kPackageExchangeFile),
                    IMPORTFROMFILEFAILED, theme::kRed);
  BuildNotification(spot, "Failed: nothing was exported", EXPORTFAILED, theme::kRed);
}

}  // namespace

// The editor's ledger and footer references are copied into the parts here, so they must be set
// before this call.
Node& BuildEditorIO(Node& parent, Node& page, PuzzleEditor& editor) {
  Node& footer = HiddenFooter(parent, "io_tools");
  Node& importChoice = HiddenFooter(parent, "import_options");
  Node& exportChoice = HiddenFooter(parent, "export_options");

  // The keys are made before IOTools because its parts need two of their controllers, so their
  // handlers can only be attached further down.
  const auto back = Key(footer, "Back", {.tone = Tone::Red});
  const auto remove = Key(footer, "Delete", {.name = "delete_mode"});
  const auto copy = Key(footer, "Copy", {.name = "copy_mode", .guarded = true});
  Key(footer, "Paste").OnPress(ImportData::Import);
  const auto importKey = Key(footer, "Import", {.tone = Tone::Green});
  const auto exportKey = Key(footer, "Export", {.tone = Tone::Green, .guarded = true});
  const auto io = footer.Add<IOTools>({.ledger = editor.showDataLedger,
                                       .btnCopy = copy.controller,
                                       .btnExport = exportKey.controller,
                                       .panelImport = importChoice,
                                       .panelExport = exportChoice,
                                       .footer = editor.btnFooter});
  back.OnPress(io, &IOTools::Return);
  remove.OnPress(io, &IOTools::Delete);
  copy.OnPress(io, &IOTools::Copy);
  importKey.OnPress(io, &IOTools::Import);
  exportKey.OnPress(io, &IOTools::Export);

  const auto saveOptions = AddSaveOptions(parent, page);
  // Import and Export hold copies of this panel, but the copies refer to the same widgets.
  const ProgressPanel progress = BuildProgressPanel(parent);
  const auto importOptions = importChoice.Add<Controller_ImportOptions>(editor.node().Add<Import>(progress));
  AddBackKey(importChoice, importOptions);
  Key(importChoice, fmt::format("From {}", kPackageExchangeFile), {.name = "from_file", .tone = Tone::Green})
      .OnPress(importOptions, &Controller_ImportOptions::FromFile);

  // Sits on the editor's node and not on the choice panel, because its own run hides that panel.
  const auto exporter =
      editor.node().Add<Export>({.panelToHide = exportChoice, .progress = progress, .saveOptions = saveOptions});
  const auto exportOptions = exportChoice.Add<ControllerExportOptions>(exporter);
  AddBackKey(exportChoice, exportOptions);
  Key(exportChoice, "For the build", {.tone = Tone::Blue})
      .OnPress(exportOptions, &ControllerExportOptions::ExportForBuild);
  Key(exportChoice, "For the release", {.tone = Tone::Green})
      .OnPress(exportOptions, &ControllerExportOptions::ExportForRelease);

  AddToasts(parent);
  return footer;
}

}  // namespace game
