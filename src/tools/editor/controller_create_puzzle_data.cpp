/*
 * Moves one record's header between the editor's store and a form, and reports each save in a line
 * that unfolds. New and Edit both go through Open, which keeps the header in _data and fills the
 * controls; nothing reaches the store until Save copies the controls back. _isNewPuzzle decides
 * whether Save adds a record or updates one. Build saves first, and hands the header to the layout
 * surface if that worked.
 */
#include "tools/editor/controller_create_puzzle_data.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/controls.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/input_field.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/editor/utility_data_fill.hpp"
#include "tools/surface/data_modification.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {
namespace {

constexpr int DefaultEnumIndex = 0;
constexpr float kMessageHeight = 100;
constexpr float kMessageAlpha = 0.25f;
constexpr float kMessageTime = 0.25f;

}  // namespace

void Create_Result_Message::Display(Message message) {
  _parts.background->color.a = 0;
  tween::SizeDelta(node(), {RectOf(node()).sizeDelta().x, kMessageHeight}, kMessageTime);
  tween::Fade(*_parts.background, kMessageAlpha, kMessageTime);
  _parts.success->SetActive(message == Message::SUCCESS);
  _parts.fail->SetActive(message == Message::FAIL);
}

void Create_Result_Message::Hide() {
  // The tweens go first: one still running would write over the height and alpha set below.
  tween::Kill(node());
  tween::Kill(_parts.background);
  RectOf(node()).SetHeight(0);
  _parts.background->color.a = 0;
  _parts.success->SetActive(false);
  _parts.fail->SetActive(false);
}

void Controller_CreatePuzzleData::InitDropdownValues() {
  // An option's index has to equal its enumerator's value, because Open and Save cast straight
  // between the two.
  UtilityDataFill::CreareDropDownOptions<PuzzleDifficulty>(*_parts.difficulty, false);
  UtilityDataFill::CreareDropDownOptions<PuzzleGroup>(*_parts.group, false);
}

void Controller_CreatePuzzleData::SetDropdownValuesToDefault() {
  _parts.difficulty->Show(DefaultEnumIndex);
  _parts.group->Show(DefaultEnumIndex);
}

void Controller_CreatePuzzleData::New() {
  Data_Puzzle header{.build = 1};
  header.Create();
  // Two records made within a second must still differ.
  while (PuzzleEditor::Find(header.uid)) header.uid = std::to_string(std::stoll(header.uid) + 1);
  Open(std::move(header), true);
}

// Looks the header up again by uid, so the form shows what the store holds now and not the
// caller's copy. If the record is gone, the form opens blank and Save reports failure.
void Controller_CreatePuzzleData::Edit(const Data_Puzzle& header) { Open(PuzzleEditor::Find(header.uid), false); }

void Controller_CreatePuzzleData::Cancel() {
  Open(std::nullopt, true);
  PuzzleEditor::Instance->OnXButtonPress();
}

void Controller_CreatePuzzleData::Open(std::optional<Data_Puzzle> header, bool isNew) {
  _data = std::move(header);
  _isNewPuzzle = isNew;
  const Data_Puzzle shown = _data.value_or(Data_Puzzle{});
  _parts.name->Show(shown.name);
  _parts.addToRelease->Show(shown.release == 1);
  _parts.addToBuild->Show(shown.build == 1);
  if (isNew) {
    SetDropdownValuesToDefault();
  } else {
    _parts.difficulty->Show(static_cast<int>(shown.difficulty));
    _parts.group->Show(static_cast<int>(shown.group));
  }
  _parts.message->Hide();
  // A new record has to be saved once before its tiles can be laid out; Save brings the key back.
  _parts.btn_build->SetActive(!isNew);
}

bool Controller_CreatePuzzleData::Save() {
  // The surface may have changed the header since it was opened.
  if (_data && !_isNewPuzzle) _data = PuzzleEditor::Find(_data->uid);
  _parts.message->Display(_data ? Create_Result_Message::Message::SUCCESS : Create_Result_Message::Message::FAIL);
  if (!_data) return false;

  // These five fields come from the form; the others stay as _data has them.
  _data->name = _parts.name->text();
  _data->release = _parts.addToRelease->isOn() ? 1 : 0;
  _data->build = _parts.addToBuild->isOn() ? 1 : 0;
  _data->difficulty = static_cast<PuzzleDifficulty>(_parts.difficulty->value());
  _data->group = static_cast<PuzzleGroup>(_parts.group->value());
  // Clears the flag in the same step, so a second Save updates the record instead of adding it
  // again.
  if (std::exchange(_isNewPuzzle, false)) {
    PuzzleEditor::Instance->OnNewPuzzleSave(*_data);
  } else {
    PuzzleEditor::Update(*_data);
  }
  _parts.btn_build->SetActive(true);
  return true;
}

void Controller_CreatePuzzleData::Build(DataModification& surface) {
  if (Save()) surface.Prepare(*_data);
}

}  // namespace game
