// A live counter for a header: the theme's pill, following the wallet and receiving flights.
#pragma once

#include "core/prelude.hpp"
#include "economy/flights/pending_resource_placement.hpp"
#include "economy/wallet/resource_type.hpp"
#include "ui/theme/displays.hpp"

namespace game {

struct GraphicsCollection;

struct ResourceCounterOptions {
  ResourceType type = ResourceType::Coin;
  PendingResourcePlacement placement = PendingResourcePlacement::Home;
  Place place = place::Centre(theme::kPillSize);
  // With an action the counter is a button and wears a plus.
  Action onPress;
};

Node& BuildResourceCounter(Node& parent, const ResourceCounterOptions& options);

class ResourcesPanelObject;
struct RewardHeaderCounters {
  Ref<ResourcesPanelObject> coins, hearts, gems;
};
// The header's reward display over its three counters, with the shade that can come up behind them.
void AddRewardHeader(Node& header, const RewardHeaderCounters& counters);
// The flying units, their markers and their carrier.
void AddFlightTemplates(GraphicsCollection& graphics);

}  // namespace game
