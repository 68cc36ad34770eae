/*
 * Turns the marked records into one JSON text and offers it for saving. Gather filters the stored
 * ledger, ExportData joins each header with its body, and EndExport hands the package to the save
 * options. Both loops handle one record a frame so that the progress bar can move.
 */
#include "tools/editor_io/export.hpp"

#include "core/utilities/clipboard_extension.hpp"
#include "engine/data/records.hpp"
#include "engine/widgets/text.hpp"
#include "level/content/data_utilities.hpp"
#include "tools/editor/controller_show_data_ledger.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/editor_io/io_tools.hpp"
#include "tools/editor_io/notification.hpp"

namespace game {

void Controller_SaveOptions::Offer(const DataPackage& package) {
  // Kept as text, so the file and the clipboard get the same package even if records change in the
  // meantime.
  _raw = ToJson(package);
  std::string summary = "Puzzles Ready To Export:\n";
  for (const Entity& entity : package.entities) summary += entity.puzzleData.ID() + "\n";
  _parts.summary->SetText(std::move(summary));
  _parts.exported->SetText("");
  node().SetActive(true);
}

void Controller_SaveOptions::ExportToFile() {
  IFiles& files = services().files;
  const bool written = files.Write(kPackageExchangeFile, _raw + "\n");
  // A failed write also clears the path that an earlier one left on show.
  _parts.exported->SetText(written ? "Exported:" + (files.Folder() / kPackageExchangeFile).string() : "");
  Notification::show(written ? Notification::TYPE::SAVEDTOFILE : Notification::TYPE::EXPORTFAILED);
}

void Controller_SaveOptions::ToClipboard() {
  ClipboardExtension::CopyToClipboard(_raw);
  Notification::show(Notification::TYPE::COPYTOCLIPBOARD);
}

void Export::InitExport() {
  _parts.panelToHide->SetActive(false);
  PuzzleEditor::Instance->showDataLedger->node().SetActive(false);
  _parts.progress.Begin("Gathering");
}

Routine Export::Gather(int Data_Puzzle::* mark) {
  // Reads the ledger as it was last stored, not the list in memory. The check precedes InitExport,
  // so a failure leaves the panels as they were.
  const auto ledger = DataUtilities::ReadLedger();
  if (!ledger) {
    Notification::show(Notification::TYPE::EXPORTFAILED);
    co_return;
  }

  InitExport();
  std::vector<Data_Puzzle> headers;
  for (std::size_t i = 0; i < ledger->items.size(); ++i) {
    const auto header = TryFromJson<Data_Puzzle>(ledger->items[i]);
    // An item that cannot be parsed is skipped without a message, just like one whose mark is not
    // 1.
    if (header && (*header).*mark == 1) headers.push_back(*header);
    _parts.progress.Show(i, ledger->items.size());
    co_await NextFrame();
  }
  co_await ExportData(std::move(headers));
}

// Takes the headers by value, since the routine goes on over many frames and needs its own copy.
// With no headers the loop is skipped, and an empty package is offered.
Routine Export::ExportData(std::vector<Data_Puzzle> headers) {
  _parts.progress.Begin("Exporting");
  DataPackage package;
  for (const Data_Puzzle& header : headers) {
    _parts.progress.Show(package.entities.size(), headers.size());
    package.entities.push_back(PuzzleEditor::EntityOf(header));
    co_await NextFrame();
  }
  co_await _parts.progress.Complete();
  EndExport(package);
}

void Export::EndExport(const DataPackage& package) {
  _parts.progress.Close();
  _parts.saveOptions->Offer(package);
}

}  // namespace game
