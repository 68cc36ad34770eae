/*
 * Keeps a list of scenarios in saved storage and mirrors it as rows of keys. Each edit copies the
 * ledger, changes the copy and passes it to Store, which replaces the one in memory, saves it and
 * rebuilds the rows. The selection travels with that call but is not saved.
 */
#include "tools/editor/controller_show_scenarios_ledger.hpp"

#include "core/data/saved_json.hpp"
#include "tools/tool_widgets.hpp"

namespace game {

ScenariosLedger Controller_ShowScenariosLedger::ScenarioLedger_Create() {
  const ScenariosLedger empty;
  V::SaveRecord(A::SCENARIOS_LEDGER, empty);
  return empty;
}

void Controller_ShowScenariosLedger::ScenariosLedger_Load() {
  // With nothing stored yet, an empty ledger is written. A record that yields no value is shown as
  // empty, and is not written back here.
  _ledger = V::GetString(A::SCENARIOS_LEDGER).empty()
                ? ScenarioLedger_Create()
                : V::GetRecord<ScenariosLedger>(A::SCENARIOS_LEDGER).value_or(ScenariosLedger{});
  ShowRows(_selected);
}

std::optional<int> Controller_ShowScenariosLedger::selected() const {
  if (_ledger.scenarios.empty()) return std::nullopt;
  // _selected may point past the end after a removal: once row 2 of 3 scenarios is erased, this
  // gives 1, the new last row.
  return std::min(_selected, static_cast<int>(_ledger.scenarios.size()) - 1);
}

void Controller_ShowScenariosLedger::Store(const ScenariosLedger& changed, int select) {
  _ledger = changed;
  V::SaveRecord(A::SCENARIOS_LEDGER, _ledger);
  ShowRows(select);
}

void Controller_ShowScenariosLedger::ShowRows(int select) {
  _selected = select;
  // The rows are made anew because their labels, tones and captured indices depend on position and
  // selection.
  _content->DestroyChildren();
  for (int row = 0; row < std::ssize(_ledger.scenarios); ++row) {
    const auto layout = [this, row](Node& list) -> Node& {
      const std::string label = fmt::format("Scenario {} | Steps: {}", row + 1, _ledger.scenarios[row].scenario.size());
      const theme::Tone tone = row == selected() ? theme::Tone::Violet : theme::Tone::Grey;
      return *tools::Key(list, label, {.name = fmt::format("scenario_{}", row), .tone = tone})
                  .OnPress([this, row] { ShowRows(row); })
                  .root;
    };
    Instantiate(layout, *_content);
  }
}

void ScenariosModification::Scenario_Create() {
  ScenariosLedger ledger = _list->ledger();
  ledger.scenarios.emplace_back();
  _list->Store(ledger, static_cast<int>(ledger.scenarios.size()) - 1);
}

void ScenariosModification::Scenario_Add() {
  const auto row = _list->selected();
  if (!row) return;
  ScenariosLedger ledger = _list->ledger();
  ledger.scenarios[*row].scenario.emplace_back();
  _list->Store(ledger, *row);
}

void ScenariosModification::Scenario_Remove() {
  const auto row = _list->selected();
  if (!row) return;
  ScenariosLedger ledger = _list->ledger();
  if (auto& steps = ledger.scenarios[*row].scenario; steps.empty()) {
    ledger.scenarios.erase(ledger.scenarios.begin() + *row);
  } else {
    steps.pop_back();
  }
  _list->Store(ledger, *row);
}

void ScenariosModification::Scenario_Move(int dir) {
  const auto row = _list->selected();
  ScenariosLedger ledger = _list->ledger();
  // The test for a selection comes first, since the sums read *row. With 3 scenarios, row 2 and
  // dir 1 give 3, so nothing moves or is saved.
  if (!row || *row + dir < 0 || *row + dir >= std::ssize(ledger.scenarios)) return;
  std::swap(ledger.scenarios[*row], ledger.scenarios[*row + dir]);
  _list->Store(ledger, *row + dir);
}

}  // namespace game
