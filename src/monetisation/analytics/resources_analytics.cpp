/*
 * Passes wallet changes on to the analytics, subscribing when enabled and using itself as the key
 * to unsubscribe when disabled.
 */
#include "monetisation/analytics/resources_analytics.hpp"

#include "core/game.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "monetisation/analytics/game_analytics.hpp"

namespace game {

void ResourcesAnalytics::OnEnable() {
  Wallet().OnResourceChanged.Add(this, [](ResourceType type, ResourceFlow flow, int delta) {
    GameAnalytics::TrackResourceMovement(type, flow, delta);
  });
}

void ResourcesAnalytics::OnDisable() {
  // The game may no longer be ready at this point, and the wallet is reached through it.
  if (Game::IsReady()) Wallet().OnResourceChanged.Remove(this);
}

}  // namespace game
