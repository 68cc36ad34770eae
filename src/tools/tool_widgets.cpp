/*
 * Wraps the theme's builders for rows, keys and texts, and hands back the pieces for the caller to
 * fill or wire up. Captions, key labels and scrolling texts all pass through one step that
 * switches markup off and limits how far they shrink.
 */
#include "tools/tool_widgets.hpp"

namespace game::tools {
namespace {

constexpr float kSmallestText = 20;

Ref<Text> Verbatim(Ref<Text> text) {
  // This is a copy, so the changes count only once SetStyle hands it back. A minSize of 0 stays 0,
  // while a positive one, say 12, becomes 20.
  TextStyle style = text->style();
  style.markup = false;
  if (style.minSize > 0) style.minSize = kSmallestText;
  text->SetStyle(style);
  return text;
}

}  // namespace

Node& Line(Node& column, float height) { return AddRow(column, "line", place::Wide(height), {.spacing = kSpacing}); }

Node& Column(Node& parent, std::string name, const Place& place) {
  return AddColumn(parent, std::move(name), place, {.spacing = kSpacing, .justify = Align::Start});
}

// Cell(200) is a centred box of 200 by 96; Cell() has no width and takes the wide placement at
// height 96.
Place Cell(float width, float height) { return width > 0 ? place::Centre({width, height}) : place::Wide(height); }

theme::ButtonView Key(Node& row, std::string label, const KeyOptions& options) {
  const theme::ButtonView key =
      theme::TextButton(row, std::move(label),
                        {.name = options.name,
                         .tone = options.tone,
                         .place = Cell(options.width),
                         .behaviour = options.guarded ? theme::Behaviour::Guarded : theme::Behaviour::Plain});
  // A finger's touch area would reach into the next key.
  key.root->Get<PointerTarget>()->minimumSize = {0, 0};
  key.label->rect().SetPlace(place::Fill(Insets::Symmetric(kSpacing / 2, 0)));
  Verbatim(key.label);
  return key;
}

void LightLastPressed(const std::vector<theme::ButtonView>& keys) {
  for (const theme::ButtonView& key : keys) {
    // Each handler keeps its own copy of the list and reads its key's tone here, before the line
    // below greys the plate. Greying first would leave every key but the first grey when pressed.
    key.OnPress([keys, lit = key.plate, tone = key.plate->tone] {
      for (const theme::ButtonView& other : keys) other.plate->tone = theme::Tone::Grey;
      lit->tone = tone;
    });
    if (&key != &keys.front()) key.plate->tone = theme::Tone::Grey;
  }
}

Ref<Text> Caption(Node& parent, std::string text, const Place& place, Align align, float size) {
  return Verbatim(theme::Label(parent, std::move(text), {size, place, align}));
}

Ref<Text> LightCaption(Node& parent, std::string text, const Place& place, Align align) {
  return Verbatim(theme::Heading(parent, std::move(text), {kTextSize, place, align}));
}

Ref<Text> Scroller(Node& parent, const Place& place) {
  Node& content =
      theme::ScrollList(theme::Well(parent, place), "text", place::Fill(Insets::All(kSpacing)))->content().node();
  const Ref<Text> text = Verbatim(theme::Paragraph(content, "", theme::type::kTiny));
  // Read after Verbatim, so that the style written back still has markup off.
  TextStyle style = text->style();
  style.horizontal = Align::Start;
  text->SetStyle(style);
  return text;
}

}  // namespace game::tools
