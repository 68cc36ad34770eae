// Shaped, wrapped and aligned text, ready to draw. Understands <color=#RRGGBB> and <b> in either letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

namespace engine {

enum class Align { Start, Centre, End };

struct TextStyle {
  float size = 48;
  // Best fit: shrinks down to this size to stay inside the box. 0 never shrinks.
  float minSize = 0;
  Align horizontal = Align::Centre;
  // `Start` is the top. `Centre` centres the capitals, so that a label looks centred on its button.
  Align vertical = Align::Centre;
  bool wrap = true;
  bool markup = true;
  // The distance between baselines, as a share of the size.
  float lineSpacing = 1.12f;
  // Outline width and shadow drop are shares of the size; the outline reaches at most 0.2.
  float outline = 0;
  Color outlineColor = kBlack;
  float shadowDrop = 0;
  Color shadowColor = kBlack;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  unsigned glyph = 0;
  // The pen, on the baseline, from the box's bottom left corner.
  Vec2 pen{0};
  float advance = 0;
  // Where in the source text the glyph starts.
  int byteOffset = 0;
  std::optional<Color> color;
  bool bold = false;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  // After best fit.
  float fontSize = 0;
  // The widest line by the number of lines times their spacing.
  Vec2 extent{0};
  bool overflows = false;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);
std::string StripMarkup(std::string_view text);

}  // namespace engine
