// The game's kinds of text. One that does not fit its place shrinks until it does.
#pragma once

#include "engine/widgets/text.hpp"
#include "ui/theme/palette.hpp"

namespace game::theme {

struct LabelOptions {
  float size = type::kBody;
  // By default one line as wide as the parent.
  std::optional<Place> place;
  Align align = Align::Centre;
  // The rectangle takes the text's width instead: for rows.
  bool hug = false;
  std::optional<Color> color;
};

// White with an ink outline: for headings, buttons and anything over a picture.
Ref<Text> Heading(Node& parent, std::string text, const LabelOptions& options = {.size = type::kHeading});
// Plain ink: for cream grounds.
Ref<Text> Label(Node& parent, std::string text, const LabelOptions& options = {});
// Ink, as wide as its parent and as high as it needs: for columns.
Ref<Text> Paragraph(Node& parent, std::string text, float size = type::kBody);

TextStyle OutlinedStyle(float size);
TextStyle PlainStyle(float size);

}  // namespace game::theme
