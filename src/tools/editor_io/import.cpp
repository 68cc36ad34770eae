/*
 * Checks records from the exchange file or the clipboard with PuzzleEditor::Admit and adds the
 * accepted ones. A package runs as a routine with a progress panel, while a paste is done within
 * one call. Both store the ledger and refresh the list after adding, and both end in a toast.
 */
#include "tools/editor_io/import.hpp"

#include "core/logger.hpp"
#include "core/utilities/clipboard_extension.hpp"
#include "engine/data/records.hpp"
#include "tools/editor/controller_show_data_ledger.hpp"
#include "tools/editor/puzzle_editor.hpp"

namespace game {
namespace {

using enum Notification::TYPE;
using Admission = PuzzleEditor::Admission;

void ShowNewRecords() {
  PuzzleEditor::SaveDataLedger();
  PuzzleEditor::Instance->showDataLedger->Refresh();
}

}  // namespace

void Controller_ImportOptions::FromFile() {
  // A missing file is passed on as empty text, so it ends in the same toast as a file that holds
  // no package.
  _import->ImportData(services().files.Read(kPackageExchangeFile).value_or(""));
}

void Import::ImportData(std::string_view text) {
  auto package = TryFromJson<DataPackage>(text);
  if (!package || package->entities.empty()) {
    Notification::show(IMPORTFROMFILEFAILED);
    return;
  }
  InitImport();
  StartRoutine(ImportData_Routine(std::move(*package)));
}

Routine Import::ImportData_Routine(DataPackage package) {
  bool refusedAny = false;
  for (std::size_t i = 0; i < package.entities.size(); ++i) {
    // Add extends the list at once, so the second of two records with the same uid in one package
    // is found to be already listed.
    const Admission admission = PuzzleEditor::Admit(package.entities[i]);
    if (admission == Admission::Accepted) PuzzleEditor::Add(package.entities[i]);
    if (admission == Admission::Malformed) {
      Logger::Error(fmt::format("Record {} of the imported package is malformed and was left out", i + 1));
      refusedAny = true;
    }
    _progress.Show(i, package.entities.size());
    co_await NextFrame();
  }

  ShowNewRecords();
  // A refusal skips the "Complete" message, but the records accepted before and after it stay.
  if (!refusedAny) co_await _progress.Complete();
  EndImport(refusedAny ? IMPORTFAILED : IMPORTFROMFILE);
}

void Import::EndImport(Notification::TYPE outcome) {
  _progress.Close();
  Notification::show(outcome);
}

void ImportData::Import() {
  std::string text = ClipboardExtension::PasteFromClipboard();
  // JSON allows no raw line breaks inside strings, so a record that was wrapped on its way here
  // can still be read.
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  const auto entity = TryFromJson<Entity>(text);
  switch (entity ? PuzzleEditor::Admit(*entity) : Admission::Malformed) {
    case Admission::Malformed:
      return Notification::show(IMPORTFAILED);
    case Admission::AlreadyListed:
      return Notification::show(PASTEFROMCLIPBOARDFAILED);
    case Admission::Accepted:
      break;
  }
  PuzzleEditor::Add(*entity);
  ShowNewRecords();
  Notification::show(PASTEFROMCLIPBOARD);
}

}  // namespace game
