// The tiles that were put on the belt and can still be taken back, newest first.
#pragma once

#include <functional>
#include <vector>

#include "perks/boosters/i_erase_undo_logs.hpp"

namespace game {

class PuzzleTile;
class TilesBelt;

class UndoActionsLogger final : public Object {
 public:
  struct ActionLogItem {
    Ref<PuzzleTile> _tileObject;
    // Local to the board, as the belt left it on taking the tile.
    Vec3 _originPosition = kZero;
    Vec3 _originScale = kOne;
    bool _stacked = false;
  };

  explicit UndoActionsLogger(TilesBelt& belt);

  const std::vector<ActionLogItem>& Entries() const { return _entries; }
  bool IsEmpty() const { return _entries.empty(); }

  void AddLogEraser(IEraseUndoLogs& eraser);
  // No slots means the whole log.
  void ClearLogs(const Refs<BeltSlot>& slots);
  void AddToLog(const ActionLogItem& item);
  void RemoveFromLog(const ActionLogItem& item);
  // Hands over the newest entry and returns true; an empty log explains itself with a tooltip.
  bool RunLastLog(const std::function<void(const ActionLogItem&)>& callback) const;

 private:
  void TileBelt_OnTileAddedToBelt(Ref<PuzzleTile> tile, Vec3 scale);

  std::vector<ActionLogItem> _entries;
};

}  // namespace game
