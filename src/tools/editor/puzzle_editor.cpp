/*
 * Keeps the puzzle headers in the list that the running Game owns, with each body stored apart
 * from it, and switches the editor between its three pages. The record functions are static and
 * reach the list through Game, which must therefore exist before they are called. Records from
 * outside go through Admit, then Add, and the caller stores the ledger once at the end. The events
 * wired in OnCreate lead a click, a save or a close to the same functions.
 */
#include "tools/editor/puzzle_editor.hpp"

#include "core/boot/scenes_system.hpp"
#include "core/data/data.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "level/content/data_utilities.hpp"
#include "level/content/puzzle_data.hpp"
#include "tools/editor/controller_create_puzzle_data.hpp"
#include "tools/editor/controller_show_data_ledger.hpp"
#include "tools/patterns/puzzle_filters.hpp"

namespace game {

std::vector<Data_Puzzle>& PuzzleEditor::Headers() { return Game::Instance()->Data().Puzzle().AllPuzzles().allPuzzles; }

std::optional<Data_Puzzle> PuzzleEditor::Find(std::string_view uid) { return DataUtilities::FindByUid(Headers(), uid); }

// The body's id is taken from the header even when a body was stored, so the two halves of the
// pair agree on it.
Entity PuzzleEditor::EntityOf(const Data_Puzzle& header) {
  Entity entity{header, DataUtilities::ReadBody(header).value_or(Data_Puzzle_Content{})};
  entity.puzzleDataContent.id = header.ID();
  return entity;
}

PuzzleEditor::Admission PuzzleEditor::Admit(const Entity& entity) {
  const auto& [header, body] = entity;
  // The test for empty is needed because find_first_not_of finds nothing in an empty text either.
  // "0042" passes and "12a" does not.
  const bool isNumber = !header.uid.empty() && header.uid.find_first_not_of("0123456789") == std::string::npos;
  const auto isStackNumber = [](int value) { return value >= 0 && value <= kMaxStack; };
  // No other key of the game holds a date, while some do end in a number.
  if (!isNumber || !DateParts(header.creationdate) || !isStackNumber(body.stackCount) ||
      !isStackNumber(body.stackSize)) {
    return Admission::Malformed;
  }
  // The list is asked last, so a malformed record counts as Malformed even if its uid is already
  // listed.
  return Find(header.uid) ? Admission::AlreadyListed : Admission::Accepted;
}

void PuzzleEditor::Add(const Entity& entity) {
  Headers().push_back(entity.puzzleData);
  DataUtilities::WriteBody(entity.puzzleData, entity.puzzleDataContent);
}

void PuzzleEditor::AddDataPuzzle(const Data_Puzzle& header) {
  Headers().push_back(header);
  SaveDataLedger();
}

bool PuzzleEditor::Update(const Data_Puzzle& header) {
  const auto listed = std::ranges::find(Headers(), header.uid, &Data_Puzzle::uid);
  if (listed == Headers().end()) return false;
  // The old header is kept because the stored body is looked up through it, and its ID may differ
  // from the new one.
  const Data_Puzzle old = std::exchange(*listed, header);
  if (const auto body = DataUtilities::ReadBody(old)) {
    listed->knots = body->knots;
    // Removal comes before the write. If the ID has not changed, removing afterwards would delete
    // the body just written.
    V::Remove(old.ID());
    DataUtilities::WriteBody(header, *body);
  }
  DataUtilities::Save_Puzzle_Data(*listed);
  return true;
}

void PuzzleEditor::Delete(std::string_view uid) {
  const auto listed = std::ranges::find(Headers(), uid, &Data_Puzzle::uid);
  if (listed == Headers().end()) return;
  // The ID is needed before the erase, which makes the iterator invalid.
  V::Remove(listed->ID());
  Headers().erase(listed);
  SaveDataLedger();
}

void PuzzleEditor::SaveDataLedger() { DataUtilities::SaveLedgerData(Headers()); }

void PuzzleEditor::OnCreate() {
  Instance = this;
  OnPuzzleEditClick.Add(this, &PuzzleEditor::EditPuzzle);
  OnNewPuzzleSave.Add(this, AddDataPuzzle);
  OnXButtonPress.Add(this, &PuzzleEditor::ShowPuzzleList);
}

void PuzzleEditor::ShowPage(const Node& page) const {
  // Pages are compared by address, so a node other than these three would hide them all.
  for (Node* each : {&showDataLedger->node(), &createPuzzleData->node(), toolsPage.get()})
    each->SetActive(each == &page);
}

void PuzzleEditor::ShowPuzzleList() { ShowPage(showDataLedger->node()); }

void PuzzleEditor::CreateNewPuzzle() {
  ShowPage(createPuzzleData->node());
  createPuzzleData->New();
}

void PuzzleEditor::EditPuzzle(const Data_Puzzle& header) {
  ShowPage(createPuzzleData->node());
  createPuzzleData->Edit(header);
}

void PuzzleEditor::ShowTools() { ShowPage(*toolsPage); }

void PuzzleEditor::EnableIO() {
  ShowPuzzleList();
  btnFooter->SetActive(false);
  toolsIO->SetActive(true);
}

void PuzzleEditor::Home() { Game::Instance()->ScenesSystem().LoadScene(Scene::Menu); }

void PuzzleEditor::LoadPuzzleScene() { Game::Instance()->ScenesSystem().LoadScene(Scene::Puzzle); }

}  // namespace game
