/*
 * Pages through the editor's records on a fixed set of rows, which are refilled and not rebuilt.
 * The list works out the page, and Attach gives each row a copy of one header or hides it; the
 * row's own keys then edit, copy or delete that record. The filter only shows and hides rows of
 * the current page, so filling the page again brings its records back whatever the drop-down says.
 */
#include "tools/editor/controller_show_data_ledger.hpp"

#include "core/utilities/clipboard_extension.hpp"
#include "engine/data/records.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/controls.hpp"
#include "engine/widgets/text.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/editor_io/notification.hpp"

namespace game {
namespace {

constexpr float kCollapseTime = 0.2f;
constexpr float kHideDelay = 0.3f;

void ShowIf(DataLedgerItem& row, PuzzleDifficulty wanted) {
  // An empty row has no header and stays hidden, even for ALL.
  const auto& header = row.GetDataPuzzle();
  row.node().SetActive(header && (wanted == PuzzleDifficulty::ALL || header->difficulty == wanted));
}

}  // namespace

void DataLedgerItem::Attach(std::optional<Data_Puzzle> header) {
  // A row may be refilled while its deletion is still playing. Without these steps the delayed
  // call would empty it again, or the row would stay squashed.
  _hiding.Kill();
  tween::Kill(node());
  node().SetLocalScale(1);
  _data = std::move(header);
  node().SetActive(_data.has_value());
  if (!_data) return;

  _parts.name->SetText("Name: " + _data->name);
  _parts.difficulty->SetText("Difficulty: " + EnumName(_data->difficulty));
  _parts.group->SetText("Group: " + EnumName(_data->group));
  _parts.creationdate->SetText("Created: " + _data->creationdate);
  _parts.version->SetText("v " + _data->version);
  _parts.inRelease->SetActive(_data->release == 1);
  _parts.inBuild->SetActive(_data->build == 1);
  _parts.error->SetActive(_data->error == 1);
}

void DataLedgerItem::ButtonToggle(IOButton mode) {
  // NONE leaves the keys as they are; it does not hide them.
  if (mode == IOButton::NONE) return;
  _parts.btnEdit->SetActive(mode == IOButton::EDIT);
  _parts.btnCopy->SetActive(mode == IOButton::COPY);
  _parts.btnDelete->SetActive(mode == IOButton::DELETE);
}

void DataLedgerItem::Edit() {
  if (_data) PuzzleEditor::Instance->OnPuzzleEditClick(*_data);
}

void DataLedgerItem::Copy() {
  if (!_data) return;
  ClipboardExtension::CopyToClipboard(ToJson(PuzzleEditor::EntityOf(*_data)));
  _parts.notification->Show();
}

void DataLedgerItem::Delete() {
  if (!_data) return;
  // Empties _data before the store is called, so a second press finds nothing to delete.
  PuzzleEditor::Delete(std::exchange(_data, std::nullopt)->uid);
  tween::Scale(node(), Axis::Y, 0, kCollapseTime).Ease(ease::InBack{});
  // The wait outlasts the collapse, 0.3 against 0.2, and Attach then sets the scale back to 1 for
  // the next record.
  _hiding = After(kHideDelay, [this] { Attach(std::nullopt); });
}

// The newest records are the ones being worked on.
void Controller_ShowDataLedger::OnCreate() { _currentPageIndex = TotalPageCount() - 1; }

int Controller_ShowDataLedger::TotalPageCount() const {
  // Rounds up: with 10 rows, 23 records give (23 + 9) / 10 = 3 pages, and no records give 0. There
  // must be at least one row to divide by.
  return static_cast<int>((PuzzleEditor::allPuzzleData().size() + rows().size() - 1) / rows().size());
}

void Controller_ShowDataLedger::ShowContentData() {
  const std::vector<Data_Puzzle>& headers = PuzzleEditor::allPuzzleData();
  // Deletions and long turns can leave the index out of range. The outer max is for an empty list,
  // whose last page would be -1.
  _currentPageIndex = std::max(0, std::min(_currentPageIndex, TotalPageCount() - 1));
  _parts.paginatorNumber->SetText(fmt::format("{}/{}", _currentPageIndex + 1, TotalPageCount()));
  std::size_t position = _currentPageIndex * rows().size();
  for (const Ref<DataLedgerItem>& row : rows()) {
    row->Attach(position < headers.size() ? std::optional(headers[position]) : std::nullopt);
    ++position;
  }
}

void Controller_ShowDataLedger::UpdateContentData(const Data_Puzzle& header) {
  for (const Ref<DataLedgerItem>& row : rows()) {
    if (const auto& shown = row->GetDataPuzzle(); shown && shown->uid == header.uid) row->Attach(header);
  }
}

void Controller_ShowDataLedger::Turn(int pages) {
  _currentPageIndex += pages;
  ShowContentData();
}

void Controller_ShowDataLedger::ButtonToggle(IOButton mode) {
  for (const Ref<DataLedgerItem>& row : rows()) row->ButtonToggle(mode);
}

void Controller_Filters::Apply() { StartRoutine(ApplyFilter(static_cast<PuzzleDifficulty>(_difficulty->value()))); }

Routine Controller_Filters::ApplyFilter(PuzzleDifficulty wanted) {
  for (const Ref<DataLedgerItem>& row : _list->rows()) {
    ShowIf(*row, wanted);
    co_await NextFrame();
  }
}

void Controller_Filters::Clear() {
  // A filter still stepping through the rows would hide some of them again after this.
  StopRoutines();
  for (const Ref<DataLedgerItem>& row : _list->rows()) ShowIf(*row, PuzzleDifficulty::ALL);
}

}  // namespace game
