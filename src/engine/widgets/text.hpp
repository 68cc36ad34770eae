// A text in a widget's rectangle. It is laid out again only when its text, style or size changes.
#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {

class Text final : public Graphic {
 public:
  // Whether the rectangle follows the text.
  enum class Fit { None, Height, Width };

  explicit Text(std::string text = {}, const TextStyle& style = {}, Fit fit = Fit::None)
      : _text(std::move(text)), _style(style), _fit(fit) {}

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  const TextStyle& style() const { return _style; }
  void SetStyle(const TextStyle& style);
  const TextLayout& layout();

  void Draw(Painter& painter) override;

 private:
  void OnAttach() override;
  void Invalidate();
  void Refit();

  std::string _text;
  TextStyle _style;
  Fit _fit;
  TextLayout _layout;
  std::optional<Vec2> _laidOutSize;
  std::optional<float> _fittedWidth;
};

}  // namespace engine
