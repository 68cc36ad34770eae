/*
 * Switches what the list's buttons do and swaps the footer for its panels, where hiding the footer
 * sets the buttons back to editing.
 */
#include "tools/editor_io/io_tools.hpp"

#include "core/data/v.hpp"
#include "tools/editor/controller_show_data_ledger.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {

void IOTools::OnEnable() {
  // Each opening starts in delete mode, whichever mode was used last.
  Delete();
  CheckLedger();
}

void IOTools::OnDisable() { _parts.ledger->ButtonToggle(IOButton::EDIT); }

void IOTools::Copy() { _parts.ledger->ButtonToggle(IOButton::COPY); }

void IOTools::Delete() { _parts.ledger->ButtonToggle(IOButton::DELETE); }

void IOTools::CheckLedger() {
  const bool hasLedger = !V::GetString(A::DATALEDGER).empty();
  _parts.btnCopy->SetActive(hasLedger);
  _parts.btnExport->SetActive(hasLedger);
}

void IOTools::GiveWayTo(Node& panel) {
  node().SetActive(false);
  panel.SetActive(true);
}

void IOPanel::Return() {
  node().SetActive(false);
  // Also brings back the list, which an export hides.
  PuzzleEditor::Instance->EnableIO();
}

}  // namespace game
