// The configured terms of moving on to the next location.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "economy/wallet/resource_type.hpp"

namespace game {

struct StartNewLocationSettings {
  ResourceType resourceToExchange = ResourceType::Gem;
  ResourceType resourceToGet = ResourceType::Coin;
  float exchangeRate = 3;
  std::string lastLocationTitle = "BUFFET";
};
BOOST_DESCRIBE_STRUCT(StartNewLocationSettings, (),
                      (resourceToExchange, resourceToGet, exchangeRate, lastLocationTitle))

}  // namespace game
