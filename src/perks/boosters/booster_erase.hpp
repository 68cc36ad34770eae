// The move booster: lifts the belt's last tiles onto the stash points above it.
#pragma once

#include <functional>
#include <memory>

#include "perks/boosters/i_booster.hpp"
#include "perks/boosters/i_erase_undo_logs.hpp"

namespace game {

class BoosterRun;
struct GraphicsCollection;
class PuzzleTile;
class StashPoints;
class StashStackVisual;
class TilesBelt;

class Booster_Erase final : public Object, public IBooster, public IEraseUndoLogs {
 public:
  static constexpr float bottomPoint = 950;
  static constexpr float DelayBeforeInteraction = 0.5f;

  Booster_Erase(TilesBelt& belt, StashPoints& stashPoints, const GraphicsCollection& graphics);
  ~Booster_Erase() override;

  // The slots that are about to be lifted.
  Event<const Refs<BeltSlot>&> EraseStarted;

  bool IsStashInProgress() const { return _isStashInProgress; }
  // Paid with a charge, or else with coins.
  void Execute() override;
  // Free; `callback` runs once the use counts.
  void Erase_Perk(const Action& callback);
  // Stashes the tiles, and finishes the run that holds the board a pause later.
  void Erase(BoosterRun& run, float pauseAfter);
  // Always lifts as many tiles as the remote setting says. Reports false when the board went meanwhile.
  void StashNew(int amount, std::function<void(bool)> result);
  // For a tile that an undo has put back on its stash point.
  void ReturnToPile(PuzzleTile& tile);

 private:
  Routine Sweep(Ref<BoosterRun> run);
  Refs<BeltSlot> ChooseSlots() const;
  void Stash(BeltSlot& slot);
  // The stashed tiles at that point, topmost first.
  Refs<PuzzleTile> PileAt(int index) const;
  void PutOnPile(PuzzleTile& tile, int index, const Refs<PuzzleTile>& pile);

  TilesBelt& _tilesBelt;
  StashPoints& _stashpoints;
  std::unique_ptr<StashStackVisual> _stashStackVisual;
  bool _isStashInProgress = false;
};

}  // namespace game
