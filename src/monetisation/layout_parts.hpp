// Pieces that the shop and its dialogs share.
#pragma once

#include "engine/widgets/layout.hpp"
#include "ui/theme/theme.hpp"

namespace game {

// Dims the screen and stops touches while the store is at work. Starts hidden.
Node& BuildProcessing(Node& parent);
// The same dimming alone.
Node& BuildDimming(Node& parent);

struct ScrollingList {
  Ref<ScrollView> view;
  Ref<Node> items;
};
ScrollingList ScrollingColumn(Node& parent, const Place& place, StackOptions options);
ScrollingList ScrollingRow(Node& parent, const Place& place, StackOptions options);

// A picture on turning rays, with sparkles, as an item of a column.
Node& BuildShowpiece(Node& column, std::string_view picture, float size);

}  // namespace game
