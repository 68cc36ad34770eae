// Look-ups by key in the graphics catalogue. An unknown key gives an empty picture or template.
#pragma once

#include <string_view>

#include "core/prelude.hpp"

namespace game {

struct GraphicsCollection;

namespace CollectionUtilities {

Picture GetSprite(const GraphicsCollection& collection, std::string_view key);
Template GetPrefab(const GraphicsCollection& collection, std::string_view key);

}  // namespace CollectionUtilities
}  // namespace game
