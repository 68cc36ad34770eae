// The theme at the developer tools' size: denser than a player's screens, and meant for a mouse.
#pragma once

#include "ui/theme/theme.hpp"

namespace game::tools {

inline constexpr float kLine = 96;
inline constexpr float kSpacing = 16;
inline constexpr float kTextSize = 40;

// A row of a column; what has no width of its own shares the rest.
Node& Line(Node& column, float height = kLine);
// From the top of its parent down.
Node& Column(Node& parent, std::string name, const Place& place = place::Fill());
// With a width of 0, a share of the row.
Place Cell(float width = 0, float height = kLine);

struct KeyOptions {
  std::string name;
  theme::Tone tone = theme::Tone::Blue;
  float width = 0;
  // For one that has a disabled look.
  bool guarded = false;
};
theme::ButtonView Key(Node& row, std::string label, const KeyOptions& options = {});

// Of keys that exclude one another, only the one in force keeps its colour. That is the first, to begin with.
void LightLastPressed(const std::vector<theme::ButtonView>& keys);

// Shows a text as it stands, markup and all, since much of it is typed or imported.
Ref<Text> Caption(Node& parent, std::string text, const Place& place = Cell(), Align align = Align::Start,
                  float size = kTextSize);
// The same in white, for dark grounds.
Ref<Text> LightCaption(Node& parent, std::string text, const Place& place = Cell(), Align align = Align::Centre);

// A text of any length that scrolls.
Ref<Text> Scroller(Node& parent, const Place& place);

}  // namespace game::tools
