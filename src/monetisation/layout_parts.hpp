// Pieces that the shop and its dialogs share.
#pragma once

#include "engine/widgets/layout.hpp"
#include "ui/theme/theme.hpp"

namespace game {

// Dims the screen and stops touches while the store is at work. Starts hidden.
Node& BuildProcessing(Node& parent);
// The same dimming alone, which fades in each time it is shown.
Node& BuildDimming(Node& parent);

// Fills the parent, and returns the row to add items to.
Node& ScrollingRow(Node& parent, float spacing);

// A picture on turning rays, with sparkles, as an item of a column.
Node& BuildShowpiece(Node& column, std::string_view picture, float size);

}  // namespace game
