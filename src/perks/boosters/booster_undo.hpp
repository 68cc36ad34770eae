// Flies the newest belt tile back to the spot it came from.
#pragma once

#include "perks/boosters/i_booster.hpp"
#include "perks/boosters/undo_actions_logger.hpp"

namespace game {

class BeltTilesMatcher;
class BoosterRun;

class Booster_Undo final : public Object, public IBooster {
 public:
  Booster_Undo(TilesBelt& belt, BeltTilesMatcher& matcher);

  Event<Ref<PuzzleTile>> UndoStarted;

  UndoActionsLogger& ActionsLogger() { return _actionsLogger; }
  // Paid with a charge, or else with coins.
  void Execute() override;
  // Free; `callback` runs once the use counts.
  void Undo_Perk(const Action& callback);

 private:
  using Entry = UndoActionsLogger::ActionLogItem;

  // What the paid and the free undo share; it finishes the run.
  Routine Undo(Entry entry, Ref<BoosterRun> run);
  void Settle(const Entry& entry) const;

  TilesBelt& _tilesBelt;
  UndoActionsLogger _actionsLogger;
};

}  // namespace game
