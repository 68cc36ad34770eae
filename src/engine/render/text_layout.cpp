/*
 * Turns tagged text into glyphs placed in a box. The tags are taken out first, leaving plain bytes
 * with one letter record per byte, and a glyph's byte offset leads back to its colour, weight and
 * source position. Shaping happens once, because advances and line widths stay shares of the font
 * size; only line breaking is repeated while the size shrinks. The glyphs are then placed from the
 * top line down, with y pointing up.
 */
#include "engine/render/text_layout.hpp"

#include <cctype>
#include <limits>

#include "engine/render/font.hpp"

namespace engine {
namespace {

constexpr float kOutlineWordGap = 0.8f;
constexpr float kShrinkStep = 0.96f;
// A box that was sized from a text's extent must hold it, whatever the rounding.
constexpr float kSlack = 1.001f;

struct Letter {
  int sourceOffset;
  std::optional<Color> color;
  bool bold;
};

// The text without its tags, with an entry for each of its bytes.
struct PlainText {
  std::string text;
  std::vector<Letter> letters;
};

class Markup {
 public:
  // The length of the tag that `rest` starts with, now in force; 0 for anything else, which is then shown as it is.
  std::size_t Take(std::string_view rest) {
    // Counts both brackets; a longer tag is shown as plain text.
    constexpr std::size_t kLongestTag = 24;
    const std::size_t end = rest.starts_with('<') ? rest.substr(0, kLongestTag).find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return 0;
    std::string tag;
    for (const unsigned char c : rest.substr(1, end - 1)) {
      // Without quotes, a quoted colour value reads the same as a bare one.
      if (c != '"') tag += static_cast<char>(std::tolower(c));
    }
    return Apply(tag) ? end + 1 : 0;
  }

  Letter At(int offset) const {
    return {offset, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _bold};
  }

 private:
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b" || tag == "/b") {
      // Bold is a flag while colours form a stack, so one closing tag ends bold however often it
      // was opened.
      _bold = tag == "b";
      return true;
    }
    if (tag == "/color") {
      if (!_colors.empty()) _colors.pop_back();
      return true;
    }
    const auto color = tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt;
    if (color) _colors.push_back(*color);
    return color.has_value();
  }

  std::vector<Color> _colors;
  bool _bold = false;
};

PlainText ReadMarkup(std::string_view source, bool enabled) {
  PlainText plain;
  Markup markup;
  for (std::size_t at = 0; at < source.size();) {
    if (const std::size_t tag = enabled ? markup.Take(source.substr(at)) : 0) {
      at += tag;
      continue;
    }
    plain.text += source[at] == '\t' || source[at] == '\r' ? ' ' : source[at];
    // One record per byte, also inside a multibyte character, keeps `letters` indexed like `text`.
    plain.letters.push_back(markup.At(static_cast<int>(at++)));
  }
  return plain;
}

struct Line {
  int begin = 0;
  int end = 0;
  // Without trailing spaces, as a share of the font size.
  float width = 0;
};

struct Lines {
  std::vector<Line> lines;
  bool splitsWord = false;

  Vec2 Extent(const TextStyle& style, float size) const {
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    return Vec2(widest, static_cast<float>(lines.size()) * style.lineSpacing) * size;
  }
};

// Breaks greedily, with `limit` as a share of the font size. With advances of 0.5 and a limit of
// 2, "ab cd" overflows at "d", so the line ends after the space with width 1 and "c" is measured
// again on the next one.
Lines BreakLines(const std::string& text, const std::vector<font::ShapedGlyph>& glyphs, float limit) {
  Lines result;
  Line line;
  Line atLastSpace;
  float pen = 0;
  const auto finish = [&](Line finished) {
    result.lines.push_back(finished);
    // Moving `atLastSpace` along as well marks the new line as having no space yet.
    line = atLastSpace = {finished.end, finished.end};
    pen = 0;
  };
  while (line.end < std::ssize(glyphs)) {
    const font::ShapedGlyph& glyph = glyphs[line.end];
    const char letter = text[glyph.byteOffset];
    if (letter == '\n') {
      ++line.end;
      finish(line);
    } else if (letter != ' ' && pen + glyph.advance > limit && line.end > line.begin) {
      const bool hasSpace = atLastSpace.end > line.begin;
      // A word wider than the line is cut before the glyph that overflows, and the caller is told
      // so.
      result.splitsWord |= !hasSpace;
      finish(hasSpace ? atLastSpace : line);
    } else {
      ++line.end;
      pen += glyph.advance;
      if (letter == ' ') {
        atLastSpace = line;
      } else {
        line.width = pen;
      }
    }
  }
  // Pushed even when empty, so `Extent` always has a line to measure and a final line break adds a
  // blank one.
  result.lines.push_back(line);
  return result;
}

float Share(Align align) { return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1; }

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  const PlainText plain = ReadMarkup(text, style.markup);
  TextLayout layout{.fontSize = style.size};
  if (plain.text.empty() || style.size <= 0) return layout;
  auto glyphs = font::Shape(plain.text);
  // An outline eats into the gap between words.
  for (font::ShapedGlyph& glyph : glyphs) {
    if (plain.text[glyph.byteOffset] == ' ') glyph.advance += style.outline * kOutlineWordGap;
  }

  float& size = layout.fontSize;
  Lines broken;
  while (true) {
    const bool wraps = style.wrap && box.x > 0;
    // Dividing by the size turns the box into shares: 480 wide at size 48 gives a limit of about
    // 10.
    broken = BreakLines(plain.text, glyphs, wraps ? box.x * kSlack / size : std::numeric_limits<float>::max());
    layout.extent = broken.Extent(style, size);
    // The spacing above the first line and below the last holds no ink.
    const float inkHeight = layout.extent.y - std::max(0.0f, style.lineSpacing - 0.9f) * size;
    layout.overflows = layout.extent.x > box.x * kSlack || inkHeight > box.y * kSlack;
    // A split word asks for a smaller size even when everything fits.
    if (!(layout.overflows || broken.splitsWord) || style.minSize <= 0 || size <= style.minSize) break;
    // Clamping makes the last try land exactly on `minSize`, where the loop ends.
    size = std::max(style.minSize, size * kShrinkStep);
  }

  const float lineHeight = style.lineSpacing * size;
  const float top = box.y - (box.y - layout.extent.y) * Share(style.vertical);
  // Puts the middle of the capitals, not the baseline, at the middle of the line's height.
  float baseline = top - (lineHeight + font::CapitalHeight() * size) / 2;
  for (const Line& line : broken.lines) {
    Vec2 pen{(box.x - line.width * size) * Share(style.horizontal), baseline};
    for (int i = line.begin; i < line.end; ++i) {
      const font::ShapedGlyph& glyph = glyphs[i];
      if (plain.text[glyph.byteOffset] == '\n') continue;
      const Letter& letter = plain.letters[glyph.byteOffset];
      layout.glyphs.push_back({glyph.glyph, pen + glyph.offset * size, glyph.advance * size, letter.sourceOffset,
                               letter.color, letter.bold});
      pen.x += glyph.advance * size;
    }
    baseline -= lineHeight;
  }
  return layout;
}

std::string StripMarkup(std::string_view text) { return ReadMarkup(text, true).text; }

}  // namespace engine
