/*
 * Stores the session record as a single value under the SESSION_DATA key, and starts a new one
 * from the wallet.
 */
#include "economy/level_end/session_record.hpp"

#include "core/data/a.hpp"
#include "core/data/saved_json.hpp"
#include "economy/wallet/i_resources_model.hpp"

namespace game {

std::optional<SessionRecord> SessionRecord::Load() { return V::GetRecord<SessionRecord>(A::SESSION_DATA); }

void SessionRecord::Begin() {
  if (Load()) return;
  // Hearts, end amounts and session gains start at 0.
  SessionRecord{._startCoins = Wallet().Get(ResourceType::Coin), ._startGems = Wallet().Get(ResourceType::Gem)}.Save();
}

void SessionRecord::Clear() { V::Save(A::SESSION_DATA, ""); }

void SessionRecord::Save() const { V::SaveRecord(A::SESSION_DATA, *this); }

}  // namespace game
