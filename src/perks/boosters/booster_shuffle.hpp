// Deals the board's free tiles onto one another's spots, and its side stacks' pictures among themselves.
#pragma once

#include "perks/boosters/i_booster.hpp"
#include "perks/boosters/i_erase_undo_logs.hpp"

namespace game {

class BoosterRun;
class Puzzle;

class Booster_Shuffle final : public Object, public IBooster, public IEraseUndoLogs {
 public:
  explicit Booster_Shuffle(Puzzle& puzzle) : _puzzle(puzzle) {}

  Event<> OnShuffle;
  // Every tile has landed; the charges have not been recounted yet.
  Event<> OnShuffleFinished;

  // The caller has set the in-action flag; the shuffle clears it.
  void Execute() override;

 private:
  Routine Shuffle(Ref<BoosterRun> run);

  Puzzle& _puzzle;
};

}  // namespace game
