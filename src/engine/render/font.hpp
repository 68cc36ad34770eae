// The game's one typeface: shaping, and glyphs as distance fields in the atlas. Lengths are shares of the font size.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/atlas.hpp"

namespace engine::font {

// A field runs from 0 at `kReach` outside the glyph's edge to 1 at `kDepth` inside it.
inline constexpr float kReach = 15.0f / 64;
inline constexpr float kDepth = 5.0f / 64;

struct ShapedGlyph {
  unsigned glyph = 0;
  int byteOffset = 0;
  float advance = 0;
  Vec2 offset{0};
};

struct GlyphField {
  // Null for a glyph with no ink.
  const AtlasCell* cell = nullptr;
  // What the cell covers, from the pen; it includes the reach.
  Box2 box;
};

// One glyph for each character, kerned.
std::vector<ShapedGlyph> Shape(std::string_view text);
float CapitalHeight();
const GlyphField& Field(unsigned glyph);

}  // namespace engine::font
