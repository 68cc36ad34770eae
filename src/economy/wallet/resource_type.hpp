// The things a player can hold. The numbers and names are stored and reported: keep them.
#pragma once

#include <array>
#include <boost/describe/enum.hpp>

namespace game {

enum class ResourceType { Coin, Heart, Gem, Star, SpyGlass };
BOOST_DESCRIBE_ENUM(ResourceType, Coin, Heart, Gem, Star, SpyGlass)

inline constexpr std::array kResourceTypes{ResourceType::Coin, ResourceType::Heart, ResourceType::Gem,
                                           ResourceType::Star, ResourceType::SpyGlass};

}  // namespace game
