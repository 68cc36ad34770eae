// Finds three alike on the belt, and removes them once the last of them has landed.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "perks/boosters/i_erase_undo_logs.hpp"

namespace game {

class BeltSlot;
class IMatchFeedbackProvider;
class PuzzleTile;
class TilesBelt;

class BeltTilesMatcher final : public Actor, public IEraseUndoLogs {
 public:
  struct Match {
    // The tile whose landing processes the match.
    Ref<Node> key;
    Refs<BeltSlot> matchSlots;
  };

  BeltTilesMatcher(Ref<IMatchFeedbackProvider> feedback, TilesBelt& belt);

  // Queues a match of the tile's item, keyed by the tile, if there is one.
  bool LookForMatches(Ref<PuzzleTile> tile);
  bool ProcessMatches(Ref<Node> key);
  const std::vector<Match>& MatchesList() const { return _matchesList; }
  void DropMatches() { _matchesList.clear(); }

  // Raised when a match is queued, and when its slots have left the belt.
  Event<const Refs<BeltSlot>&> OnBeforeBeltSlotsMatch;
  Event<const Refs<BeltSlot>&> OnBeltSlotsMatched;

 private:
  void OnTileAddedToBelt(Ref<PuzzleTile> tile);
  void QueueMatch(const Refs<BeltSlot>& slots, Ref<Node> key);
  void ShowMatch(const Refs<BeltSlot>& slots);

  std::vector<Match> _matchesList;
  Ref<IMatchFeedbackProvider> _mergeFeedbackProvider;
  TilesBelt& _tilesBelt;
};

}  // namespace game
