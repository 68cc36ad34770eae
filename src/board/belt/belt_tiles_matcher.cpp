/*
 * Spots matches as tiles join the belt and carries them out when they land. A joining tile either
 * queues a match under its own node as key or makes the belt check whether it is full. The landing
 * later calls in with that key, which takes the slots off the belt, plays their exit, pays out
 * special items and clears the undo log.
 */
#include "board/belt/belt_tiles_matcher.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/match_feedback.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/items/deal.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

BeltTilesMatcher::BeltTilesMatcher(Ref<IMatchFeedbackProvider> feedback, TilesBelt& belt)
    : _mergeFeedbackProvider(feedback), _tilesBelt(belt) {
  belt.TileAddedToBelt.Add(this, [this](Ref<PuzzleTile> tile, Vec3) { OnTileAddedToBelt(tile); });
}

void BeltTilesMatcher::OnTileAddedToBelt(Ref<PuzzleTile> tile) {
  if (!LookForMatches(tile)) _tilesBelt.OnBeltFilled();
}

bool BeltTilesMatcher::LookForMatches(Ref<PuzzleTile> tile) {
  Refs<BeltSlot> alike;
  for (const auto& slot : _tilesBelt._slots) {
    // Queued slots are skipped, so no slot can belong to two matches.
    if (slot->Queued() || slot->tile->Locked() || slot->tile->Tag() != tile->Tag()) continue;
    alike.push_back(slot);
    if (std::ssize(alike) < kMatchSize) continue;
    QueueMatch(alike, tile->node());
    return true;
  }
  return false;
}

void BeltTilesMatcher::QueueMatch(const Refs<BeltSlot>& slots, Ref<Node> key) {
  for (const auto& slot : slots) slot->SetAsQueued();
  OnBeforeBeltSlotsMatch(slots);
  _matchesList.push_back({key, slots});
}

bool BeltTilesMatcher::ProcessMatches(Ref<Node> key) {
  const auto match = std::ranges::find(_matchesList, key, &Match::key);
  if (match == _matchesList.end()) return false;
  // Copied, because the erase below destroys the match that holds the list.
  const Refs<BeltSlot> slots = match->matchSlots;
  _matchesList.erase(match);

  // The slots leave before OnBeltSlotsMatched is raised, as the belt answers it by renumbering
  // those that remain.
  _tilesBelt.RemoveFromSlots(slots);
  ShowMatch(slots);
  OnBeltSlotsMatched(slots);
  UndoActionLogClear(slots);
  return true;
}

void BeltTilesMatcher::ShowMatch(const Refs<BeltSlot>& slots) {
  for (const auto& slot : slots) slot->MoveUp();
  The::Sounds().itemMatch.Play();

  // For three slots 3 / 2 is 1, so the feedback starts from the second one.
  const BeltSlot& middle = *slots[slots.size() / 2];
  const std::string& tag = middle.tile->Tag();
  if (IsSpecialTag(tag)) {
    Wallet().Add(tag == kGemTag ? ResourceType::Gem : ResourceType::Coin, 1, ResourceFlow::TILE_MATCH);
  }
  if (_mergeFeedbackProvider) {
    _mergeFeedbackProvider->Feedback(middle.tile->_content->picture, middle.node().position(), tag);
  }
}

}  // namespace game
