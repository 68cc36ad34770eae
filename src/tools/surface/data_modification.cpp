/*
 * Carries one record from the stored data to the surface and back. Prepare copies the record into
 * _entity and a routine places its tiles one per frame; edits then reach the counts and the save
 * button through Region::tileChange. Save freezes the state in _snapshot, and FinishSaving alone
 * writes it, whether the progress routine, a newly opened record or the disabling of this
 * component calls it. The placed tiles live in the region, while the stack numbers live in
 * _entity.
 */
#include "tools/surface/data_modification.hpp"

#include "board/items/deal.hpp"
#include "core/game.hpp"
#include "core/text/string_extension.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/text.hpp"
#include "level/content/data_utilities.hpp"
#include "tools/editor/controller_show_data_ledger.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/surface/region.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/theme/palette.hpp"

namespace game {
namespace {

constexpr Vec3 kPunch{0.3f};
constexpr float kPunchTime = 0.3f;
constexpr float kCompleteTime = 1;

// Text that is no number, or one outside 0 to kMaxStack, leaves the old value, which FillStacks
// then puts back into the field.
void ReadStackField(const InputField& field, int& value) {
  const auto typed = StringExtension::TryParseInt(field.text());
  if (typed && *typed >= 0 && *typed <= PuzzleEditor::kMaxStack) value = *typed;
}

}  // namespace

void DataModification::OnCreate() { Region::tileChange.Add(this, &DataModification::OnTileChange); }

void DataModification::OnTileChange(int change) { change == 0 ? ShowCounts() : OnEdited(); }

// Leaving the scene must not lose a save that has begun.
void DataModification::OnDisable() {
  if (Game::IsReady()) FinishSaving();
}

void DataModification::Prepare(const Data_Puzzle& header) {
  _loading.Stop();
  _saving.Stop();
  // A pending save must be written before _entity is replaced, and before EntityOf looks up what
  // may be the same record.
  FinishSaving();
  _entity = PuzzleEditor::EntityOf(header);
  _isEdited = false;

  _parts.buildTools->SetActive(true);
  _parts.title->SetText(header.name);
  _parts.region->Clear();
  FillStacks();
  ShowCounts();
  ShowSaveLook(SaveLook::Disabled);
  _loading = StartRoutine(Load(_entity.puzzleDataContent.tiles));
}

// Takes the slots by value, because the routine runs on over many frames after its caller has
// returned.
Routine DataModification::Load(std::vector<Data_Tile> slots) {
  for (const Data_Tile& slot : slots) {
    _parts.region->PlaceTile(slot);
    co_await NextFrame();
  }
  // Zero refreshes the counts without marking the record as edited.
  Region::tileChange(0);
}

void DataModification::FillStacks() {
  _parts.stackCount->Show(std::to_string(_entity.puzzleDataContent.stackCount));
  _parts.stackSize->Show(std::to_string(_entity.puzzleDataContent.stackSize));
}

void DataModification::SetStacks() {
  ReadStackField(*_parts.stackCount, _entity.puzzleDataContent.stackCount);
  ReadStackField(*_parts.stackSize, _entity.puzzleDataContent.stackSize);
  FillStacks();
  OnEdited();
}

void DataModification::OnEdited() {
  _isEdited = true;
  ShowCounts();
  // During a save the button keeps its progress look; SavingTiles reads _isEdited at its end and
  // offers the button again.
  if (!_snapshot) ShowSaveLook(SaveLook::Enabled);
}

// With 24 tiles placed and 3 stacks of 4, the total is 24 + 4 * 3 = 36.
int DataModification::TotalTiles() const {
  return _parts.region->TileCount() + _entity.puzzleDataContent.stackSize * _entity.puzzleDataContent.stackCount;
}

void DataModification::ShowCounts() {
  _parts.info_tiles->SetText(fmt::format("Tiles: {}", TotalTiles()));
  _parts.info_knots->SetText(fmt::format("Knots: {}", TotalTiles() / kMatchSize));
  _parts.info_knots->color = TotalTiles() % kMatchSize == 0 ? _parts.info_tiles->color : theme::kRed;
}

void DataModification::Save() {
  // A half-loaded region would store only part of the pattern.
  if (_loading.IsRunning() || _snapshot) return;
  // Cleared before the routine starts, so that an edit made while it runs is noticed afterwards.
  _isEdited = false;
  _snapshot = _entity;
  Data_Puzzle_Content& body = _snapshot->puzzleDataContent;
  body.tiles = _parts.region->Slots();
  // Numbers the slots afresh in order of placement, since removals leave gaps.
  for (int index = 0; Data_Tile & slot : body.tiles) slot.index = index++;
  body.tilesCount = TotalTiles();
  body.knots = body.tilesCount / kMatchSize;

  // The last routine may still be showing "Saved", and would later reset the look of this save.
  _saving.Stop();
  _saving = StartRoutine(SavingTiles());
}

Routine DataModification::SavingTiles() {
  ShowSaveLook(SaveLook::Progress);
  const std::size_t count = _snapshot->puzzleDataContent.tiles.size();
  // The bar only paces the wait, with nothing written yet: four tiles show 0, 0.25, 0.5 and 0.75.
  for (std::size_t i = 0; i < count; ++i) {
    _parts.progress->fill = static_cast<float>(i) / static_cast<float>(count);
    co_await NextFrame();
  }
  FinishSaving();
  ShowSaveLook(SaveLook::Complete);
  tween::PunchScale(_parts.saveLabel->node(), kPunch, kPunchTime).Unscaled();
  co_await UnscaledSeconds(kCompleteTime);
  ShowSaveLook(_isEdited ? SaveLook::Enabled : SaveLook::Disabled);
}

// Under the header as it is now: the record may have been renamed, or deleted, since the save began.
void DataModification::FinishSaving() {
  // Emptying the snapshot first makes a second call do nothing and lets Save be used again.
  const std::optional<Entity> saved = std::exchange(_snapshot, std::nullopt);
  auto header = saved ? PuzzleEditor::Find(saved->puzzleData.uid) : std::nullopt;
  if (!header) return;
  header->knots = saved->puzzleDataContent.knots;
  header->error = saved->puzzleDataContent.tiles.size() % kMatchSize == 0 ? 0 : 1;
  DataUtilities::WriteBody(*header, saved->puzzleDataContent);
  PuzzleEditor::Update(*header);
  PuzzleEditor::Instance->showDataLedger->UpdateContentData(*header);
}

void DataModification::ShowSaveLook(SaveLook look) {
  _parts.btn_save->SetActive(look != SaveLook::Disabled);
  _parts.saveLabel->SetText(look == SaveLook::Progress ? "Saving" : look == SaveLook::Complete ? "Saved" : "Save");
  _parts.progress->node().SetActive(look == SaveLook::Progress);
}

void BuildTools::OnEnable() {
  _pages->SetActive(false);
  _surface->SetActive(true);
}

void BuildTools::Return() {
  node().SetActive(false);
  _surface->SetActive(false);
  _pages->SetActive(true);
  PuzzleEditor::Instance->OnXButtonPress();
}

}  // namespace game
