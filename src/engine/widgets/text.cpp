/*
 * Draws a text and, if asked, fits its rectangle to it. Fitting happens at once when the text or
 * style changes, while the layout for drawing is made on demand and kept until the size changes.
 */
#include "engine/widgets/text.hpp"

#include "engine/render/painter.hpp"
#include "engine/widgets/widgets.hpp"

namespace engine {

void Text::OnAttach() {
  Graphic::OnAttach();
  // Only the height depends on a size set from outside, as a new width rewraps the lines.
  if (_fit == Fit::Height) rect().resized.Bind(this, [this] { Refit(); });
  Refit();
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(_style, style) != style) Invalidate();
}

void Text::Invalidate() {
  // Both must be forgotten, or the unchanged size would pass for an up-to-date result.
  _laidOutSize.reset();
  _fittedWidth.reset();
  Refit();
}

void Text::Refit() {
  constexpr float kUnbounded = 1e5f;
  // So that rounding never wraps or shrinks a text inside the size measured for it.
  constexpr float kSlack = 1;

  const float width = rect().size().x;
  // Setting the height fires `resized` and leads back here; the remembered width ends that second
  // call.
  if (_fit == Fit::None || std::exchange(_fittedWidth, width) == width) return;
  ++widgets::Counts().texts;
  if (_fit == Fit::Width) {
    // An outline is a share of the font size on both sides: 0.1 at size 40 adds 8.
    const float outlines = _text.empty() ? 0 : 2 * _style.outline * _style.size;
    rect().SetWidth(LayOutText(_text, _style, Vec2(kUnbounded)).extent.x + outlines + kSlack);
  } else if (width > 0) {
    rect().SetHeight(LayOutText(_text, _style, {width, kUnbounded}).extent.y + kSlack);
  }
}

const TextLayout& Text::layout() {
  const Vec2 size = rect().size();
  if (std::exchange(_laidOutSize, size) != size) {
    ++widgets::Counts().texts;
    _layout = LayOutText(_text, _style, size);
  }
  return _layout;
}

void Text::Draw(Painter& painter) {
  if (!_text.empty()) painter.Text(layout(), _style, rect().box().min, color);
}

}  // namespace engine
