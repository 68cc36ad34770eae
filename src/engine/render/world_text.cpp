/*
 * Keeps the layout between draws and redoes it only when text, style or box changes, not for
 * colour.
 */
#include "engine/render/world_text.hpp"

#include "engine/render/painter.hpp"

namespace engine {

void WorldText::Draw(Painter& painter) {
  if (text != _laidOut.text || style != _laidOut.style || box != _laidOut.box) {
    _laidOut = {text, style, box};
    _layout = LayOutText(text, style, box);
  }
  painter.Text(_layout, style, -box / 2.0f, color);
}

}  // namespace engine
