/*
 * Logs the tiles put on the belt, so that an undo can tell where the newest one came from. The
 * belt's event puts entries in at the front, and the erasers' events take them out. `RunLastLog`
 * passes the front entry to its caller but leaves it in the log.
 */
#include "perks/boosters/undo_actions_logger.hpp"

#include "board/belt/belt_slot.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "tutorial/tooltips/tooltip_type.hpp"
#include "ui/buttons/btn_input.hpp"

namespace game {

UndoActionsLogger::UndoActionsLogger(TilesBelt& belt) {
  belt.TileAddedToBelt.Add(this, &UndoActionsLogger::TileBelt_OnTileAddedToBelt);
}

void UndoActionsLogger::AddLogEraser(IEraseUndoLogs& eraser) {
  eraser.UndoActionLogClear.Add(this, &UndoActionsLogger::ClearLogs);
}

void UndoActionsLogger::ClearLogs(const Refs<BeltSlot>& slots) {
  if (slots.empty()) _entries.clear();
  for (const auto& slot : slots) {
    // Entries are matched by the tile the slot holds right now, so an eraser has to report a slot
    // before emptying it.
    if (slot) RemoveFromLog({._tileObject = slot->tile});
  }
}

void UndoActionsLogger::AddToLog(const ActionLogItem& item) { _entries.insert(_entries.begin(), item); }

void UndoActionsLogger::RemoveFromLog(const ActionLogItem& item) {
  std::erase_if(_entries, [tile = item._tileObject](const ActionLogItem& entry) { return entry._tileObject == tile; });
}

bool UndoActionsLogger::RunLastLog(const std::function<void(const ActionLogItem&)>& callback) const {
  if (_entries.empty()) {
    Btn_Input::ERROR_TOOLTIP(TooltipType::BOOSTERS_UNDO_NO_ACTION);
    return false;
  }
  // A copy, because the callback may remove this very entry from the log. If its tile is gone, the
  // call fails without a tooltip.
  const ActionLogItem newest = _entries.front();
  if (!newest._tileObject) return false;
  callback(newest);
  return true;
}

void UndoActionsLogger::TileBelt_OnTileAddedToBelt(Ref<PuzzleTile> tile, Vec3 scale) {
  AddToLog({tile, tile->node().localPosition(), scale, tile->Stacked()});
}

}  // namespace game
