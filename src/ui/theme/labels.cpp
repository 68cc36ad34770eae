/*
 * Makes the kit's text nodes. Heading and Label differ only in style and default colour and share
 * AddText, which turns LabelOptions into a rectangle and a fitting mode. Paragraph goes its own
 * way, because its rectangle follows the height of the text.
 */
#include "ui/theme/labels.hpp"

namespace game::theme {
namespace {

constexpr float kLineHeight = 1.3f;

// An explicit place wins over both defaults. Otherwise hugging text starts with no width and takes
// it from the text, which is why wrapping is off, and other text gets a band as wide as the
// parent. At size 56 either is 72.8 high.
Ref<Text> AddText(Node& parent, std::string text, TextStyle style, Color color, const LabelOptions& options) {
  const float height = options.size * kLineHeight;
  const Place place = options.place.value_or(options.hug ? place::Centre({0, height}) : place::Wide(height));
  style.horizontal = options.align;
  style.wrap = !options.hug;
  const auto fit = options.hug ? Text::Fit::Width : Text::Fit::None;
  const Ref<Text> label = AddRect(parent, "text", place).Add<Text>(std::move(text), style, fit);
  label->color = options.color.value_or(color);
  return label;
}

}  // namespace

// The lower limit never exceeds the size itself: 56 may shrink to 30, while 24 stays at 24.
TextStyle PlainStyle(float size) { return {.size = size, .minSize = std::min(size, type::kSmallest)}; }

TextStyle OutlinedStyle(float size) {
  TextStyle style = PlainStyle(size);
  style.outline = 0.11f;
  style.outlineColor = kInk;
  style.shadowDrop = 0.05f;
  style.shadowColor = kInk;
  return style;
}

Ref<Text> Heading(Node& parent, std::string text, const LabelOptions& options) {
  return AddText(parent, std::move(text), OutlinedStyle(options.size), kWhite, options);
}

Ref<Text> Label(Node& parent, std::string text, const LabelOptions& options) {
  return AddText(parent, std::move(text), PlainStyle(options.size), kInk, options);
}

Ref<Text> Paragraph(Node& parent, std::string text, float size) {
  const Ref<Text> paragraph = AddRect(parent, "paragraph", place::Wide(size))
                                  .Add<Text>(std::move(text), TextStyle{.size = size}, Text::Fit::Height);
  paragraph->color = kInk;
  return paragraph;
}

}  // namespace game::theme
