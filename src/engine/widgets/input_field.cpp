/*
 * Edits a line of UTF-8 text while the field has the keyboard. A click starts editing, `OnUpdate`
 * then passes keys to `ReadKeys`, and each edit goes through `Replace`, which filters it, moves
 * the caret and raises `changed`. `_caret` is a byte offset that must stay at the start of a
 * letter or at the end of the text. `Refresh` brings the label, placeholder and caret in line.
 */
#include "engine/widgets/input_field.hpp"

#include "engine/scene/input.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"

namespace engine {
namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// Steps back over continuation bytes to the byte that starts the letter. In "aé", of three bytes,
// it goes from 3 to 1; at 0 it stays.
std::size_t PreviousLetter(const std::string& text, std::size_t at) {
  while (at > 0 && IsContinuationByte(text[--at])) {
  }
  return at;
}

std::size_t NextLetter(const std::string& text, std::size_t at) {
  // May read at `size()`, where a `std::string` holds a null character, which ends the loop.
  while (at < text.size() && IsContinuationByte(text[++at])) {
  }
  return at;
}

}  // namespace

void InputField::OnAttach() {
  node().GetOrAdd<Button>()->clicked.Bind(this, [this] { SetEditing(true); });
  Refresh();
}

void InputField::Show(std::string text) {
  _text = std::move(text);
  _caret = _text.size();
  Refresh();
}

void InputField::Set(std::string text) {
  if (text == _text) return;
  Show(std::move(text));
  changed(_text);
}

void InputField::SetEditing(bool editing) {
  // Does nothing unless the state changes, so `OnDisable` on an idle field raises no `editEnded`.
  if (std::exchange(_editing, editing) == editing) return;
  input::SetTyping(editing);
  _caret = _text.size();
  Refresh();
  if (!editing) editEnded(_text);
}

void InputField::OnUpdate() {
  if (!_editing) return;
  for (const Touch& touch : input::Touches()) {
    const bool outside = !RectOf(node()).WorldBounds().Contains(PixelToCanvas(touch.position));
    // Returns before the keys are read, so those of this frame no longer reach the text.
    if (touch.phase == TouchPhase::Began && outside) return SetEditing(false);
  }
  ReadKeys();
}

void InputField::ReadKeys() {
  const auto pressed = detail::RawKeyPressed;
  if (detail::RawKeyHeld("ctrl")) {
    IDevice& device = services().device;
    if (pressed("c") || pressed("x")) device.SetClipboardText(_text);
    if (pressed("x")) Replace(0, _text.size(), "");
    if (pressed("v")) Replace(_caret, _caret, device.ClipboardText());
    // Leaves early so that letters pressed with ctrl are not typed as well.
    return;
  }
  Replace(_caret, _caret, input::TypedText());
  if (pressed("backspace")) Replace(PreviousLetter(_text, _caret), _caret, "");
  if (pressed("delete")) Replace(_caret, NextLetter(_text, _caret), "");
  if (pressed("left")) _caret = PreviousLetter(_text, _caret);
  if (pressed("right")) _caret = NextLetter(_text, _caret);
  if (pressed("home")) _caret = 0;
  if (pressed("end")) _caret = _text.size();
  // Moving the caret does not go through `Replace`, so it has to be shown here.
  Refresh();
  if (pressed("return") || pressed("escape")) SetEditing(false);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view inserted) {
  std::string accepted;
  for (const char c : inserted) {
    // A minus passes only as the first accepted character of an insertion at offset 0.
    const bool isSign = c == '-' && from == 0 && accepted.empty();
    // Other content drops control characters, so a pasted line break vanishes. The cast keeps
    // bytes above 127, which a signed `char` would make negative.
    const bool fits =
        content == Content::Integer ? (c >= '0' && c <= '9') || isSign : static_cast<unsigned char>(c) >= ' ';
    if (fits) accepted += c;
  }
  if (from == to && accepted.empty()) return;
  _text.replace(from, to - from, accepted);
  _caret = from + accepted.size();
  Refresh();
  changed(_text);
}

void InputField::Refresh() {
  _parts.label->SetText(_text);
  if (_parts.placeholder) _parts.placeholder->SetActive(_text.empty() && !_editing);
  _parts.caret->SetActive(_editing);
  if (!_editing) return;

  float x = 0;
  for (const PlacedGlyph& glyph : _parts.label->layout().glyphs) {
    // Ends up at the right edge of the last glyph that starts before the caret: with glyphs at
    // bytes 0, 1 and 3 and the caret at 3, that is the one at 1. At the start it stays 0.
    if (std::cmp_less(glyph.byteOffset, _caret)) x = glyph.pen.x + glyph.advance;
  }
  const Box2& box = _parts.label->rect().box();
  // Held at the label's right edge when the text is longer than the box.
  _parts.caret->SetLocalPosition({std::min(box.min.x + x, box.max.x), box.centre().y, 0});
}

}  // namespace engine
