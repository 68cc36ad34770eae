// The looks of a resource in flight, for the graphics catalogue.
#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

struct FlyingResourceObjectEnumPair {
  game::ResourceType ResourceType = game::ResourceType::Coin;
  // Carries a `PendingResourceView`.
  Template FlyingResourcePrefab;
  Template ResourceMarker;
};

std::vector<FlyingResourceObjectEnumPair> FlyingResourceTemplates();
Node& BuildPendingResourceCarrier(Node& parent);

}  // namespace game
