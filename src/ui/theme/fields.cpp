/*
 * Builds the value controls from the kit's simpler shapes and texts, each as a small tree of nodes
 * with an engine control added on top. FieldBox, FieldText and SliderParts make the shared pieces,
 * and the public functions hand those pieces to the control that drives them. Sizes of text, icons
 * and handles are derived from the height or thickness of a rectangle, so a node gets its place
 * before anything is put into it. These measures are taken once, while building. A dropdown keeps
 * BuildOptionList as a callback and builds its rows through ScrollList, which also serves other
 * layouts.
 */
#include "ui/theme/fields.hpp"

#include <fmt/format.h>

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/layout.hpp"

namespace game::theme {
namespace {

// Plate::Draw cuts a radius down to half the shorter side, so a value this large gives a pill or a
// circle at ordinary sizes.
constexpr float kRound = 500;
constexpr float kFieldRadius = 22;
constexpr float kFieldIndent = 24;

// Text takes 46% of the field's height within limits: a height of 100 gives 46, 40 gives 24
// instead of 18.4, and 150 gives 56 instead of 69.
float FieldTextSize(const Node& field) { return std::clamp(RectOf(field).size().y * 0.46f, 24.0f, type::kBody); }

// The outer box shows only as a border 4 wide around the white one. Taking the same 4 off the
// inner radius, 22 to 18, keeps the two curves parallel. The name is set afterwards because
// RoundBox calls its node "box".
Node& FieldBox(Node& parent, std::string name, const Place& place) {
  Node& field = RoundBox(parent, place, kSoftInk, kFieldRadius)->node();
  field.name = std::move(name);
  RoundBox(field, place::Fill(Insets::All(4)), kWhite, kFieldRadius - 4);
  return field;
}

// Label turns wrapping on for text that does not hug, so the style is changed after the label
// exists. Without markup, a typed or listed string shows its tags as plain characters. The
// smallest size becomes half the normal one, for example 23 for 46, in place of the limit set by
// PlainStyle.
Ref<Text> FieldText(Node& field, std::string text, float rightIndent = kFieldIndent) {
  const Place place = place::Fill({.left = kFieldIndent, .right = rightIndent});
  const Ref<Text> label = Label(field, std::move(text), {FieldTextSize(field), place, Align::Start});
  TextStyle style = label->style();
  style.wrap = false;
  style.markup = false;
  style.minSize = style.size / 2;
  label->SetStyle(style);
  return label;
}

// The knob and the words share the width: in the 236 wide holder made by Switch, the knob takes
// 112 and the margin 18, which leaves 106 for "On" or "Off". The main colour starts 8 below the
// top of the track, so a strip of the lip colour stays visible there.
ButtonView SwitchFace(Node& parent, std::string name, bool showsOn) {
  constexpr float kKnob = 112;
  ButtonView button = BareButton(parent, std::move(name), place::Fill(), Behaviour::General);
  const ToneColors colors = ColorsOf(showsOn ? Tone::Green : Tone::Grey);
  Node& track = RoundBox(*button.face, place::Fill(Insets::Symmetric(0, 8)), colors.lip, kRound)->node();
  RoundBox(track, place::Fill({.top = 8}), colors.main, kRound);
  button.plate =
      Slab(*button.face, place::Inside(showsOn ? anchor::kRight : anchor::kLeft, Vec2(kKnob)), Tone::Cream, kRound);
  button.plate->lip = 10;
  const Insets besideKnob = showsOn ? Insets{.left = 18, .right = kKnob} : Insets{.left = kKnob, .right = 18};
  button.label = Heading(*button.face, showsOn ? "On" : "Off", {type::kSmall, place::Fill(besideKnob)});
  return button;
}

// Works across the direction of travel: a horizontal slider 60 high gets an inset of 18 on both
// sides, so a groove 24 high, and a round handle of 60 with a lip of 6. Without `filled`,
// `parts.fill` keeps its default, which is how a scroll bar differs from a slider.
Slider::Parts SliderParts(Node& slider, bool vertical, bool filled) {
  const Vec2 size = RectOf(slider).size();
  const float thickness = vertical ? size.x : size.y;
  const float inset = thickness * 0.3f;
  const Place groove = place::Fill(vertical ? Insets::Symmetric(inset, 0) : Insets::Symmetric(0, inset));
  RoundBox(slider, groove, kShade, kRound);
  Slider::Parts parts{.vertical = vertical};
  if (filled) parts.fill = RoundBox(slider, groove, kBlue, kRound)->rect();
  const Ref<Plate> handle = Slab(slider, place::Centre(Vec2(thickness)), Tone::Gold, kRound);
  handle->lip = thickness * 0.1f;
  parts.handle = handle->rect();
  return parts;
}

void BuildOptionList(Node& popup, const std::vector<std::string>& options, const std::function<void(int)>& choose) {
  constexpr float kMostRows = 7.5f;
  constexpr float kRim = 6;
  const float rowHeight = RectOf(popup).size().y;
  const float height = rowHeight * std::min(static_cast<float>(options.size()), kMostRows) + 2 * kRim;
  // World heights are compared with the canvas's lower edge, counted from its centre. On a canvas
  // 1920 high, a list of 612 fits under a field whose bottom is at -300, since -912 is above -960;
  // from -400 it would reach -1012, so it opens upwards.
  const bool fitsBelow = RectOf(popup).WorldBounds().min.y - height > -CanvasSize().y / 2;
  Node& list =
      FieldBox(popup, "list", fitsBelow ? place::BottomBand(height, -height) : place::TopBand(height, -height));
  Node& rows = ScrollList(list, "rows", place::Fill(Insets::All(kRim)), 0)->content().node();
  for (int i = 0; i < std::ssize(options); ++i) {
    Node& row = RoundBox(rows, place::Wide(rowHeight), i % 2 == 0 ? kWhite : kCream, kFieldRadius)->node();
    row.name = fmt::format("option_{}", i);
    FieldText(row, options[i]);
    // The handler captures `choose` by value because the parameter is a reference that need not
    // outlive this call, while a click comes later.
    row.Add<Button>()->clicked.Bind(row, [choose, i] { choose(i); });
  }
}

}  // namespace

SwitchView Switch(Node& parent, const std::string& name) {
  Node& holder = AddRect(parent, name, place::Centre({236, 112}));
  // A button's name tells what a press does, but its face shows the present state. The one that
  // switches on therefore looks off, and the other way round.
  return {SwitchFace(holder, name + "_on", false), SwitchFace(holder, name + "_off", true)};
}

Ref<Toggle> CheckBox(Node& parent, std::string name, std::string label, const Place& place) {
  Node& row = AddRect(parent, std::move(name), place);
  // In a row 100 high the box is 80 wide and the label starts at 96, with text of 46.
  const float side = RectOf(row).size().y * 0.8f;
  Node& box = FieldBox(row, "box", place::Inside(anchor::kLeft, Vec2(side)));
  const Ref<Image> tick = Icon(box, "ui/check", place::Fill());
  tick->color = ColorsOf(Tone::Green).light;
  Label(row, std::move(label), {FieldTextSize(row), place::Fill({.left = side + 16}), Align::Start});
  return row.Add<Toggle>(tick->node());
}

Ref<Slider> SliderField(Node& parent, std::string name, const Place& place) {
  Node& slider = AddRect(parent, std::move(name), place);
  return slider.Add<Slider>(SliderParts(slider, false, true));
}

Ref<ScrollBar> ScrollBarField(Node& parent, std::string name, const Place& place, bool vertical) {
  Node& bar = AddRect(parent, std::move(name), place);
  return bar.Add<ScrollBar>(SliderParts(bar, vertical, false));
}

Ref<Dropdown> DropdownField(Node& parent, std::string name, std::vector<std::string> options, const Place& place) {
  Node& field = FieldBox(parent, std::move(name), place);
  const float arrow = RectOf(field).size().y * 0.5f;
  Icon(field, "ui/next", place::Inside(anchor::kRight, Vec2(arrow), {14, 0}))->node().SetLocalEuler({0, 0, -90});
  // The text's right inset grows with the arrow, 50 + 20 in a field 100 high, so a long option
  // shrinks before it runs under the arrow. The text starts empty, and the options are set once
  // the dropdown exists.
  const Ref<Dropdown> dropdown = field.Add<Dropdown>({FieldText(field, "", arrow + 20), BuildOptionList});
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

// The hint and the typed text are separate labels in the same place, and InputField gets both. The
// caret is a child of the typed text's node, so its position is relative to that text, and it
// stands 1.2 times the text size high.
Ref<InputField> TextField(Node& parent, std::string name, std::string placeholder, const Place& place) {
  Node& field = FieldBox(parent, std::move(name), place);
  const Ref<Text> hint = FieldText(field, std::move(placeholder));
  hint->color = ColorsOf(Tone::Grey).lip;
  const Ref<Text> label = FieldText(field, "");
  const Ref<Image> caret = AddImage(label->node(), "caret", place::Centre({4, FieldTextSize(field) * 1.2f}), {}, kBlue);
  return field.Add<InputField>({label, hint->node(), caret->node()});
}

Ref<ScrollView> ScrollList(Node& parent, std::string name, const Place& place, float spacing, Insets padding) {
  Node& view = AddRect(parent, std::move(name), place);
  // The column starts with no height and fits itself to its rows. Its pivot is at the top, so
  // added rows extend it downwards while the first one stays put.
  Node& content = AddColumn(view, "content", place::TopBand(0).Pivot(anchor::kTop),
                            {.spacing = spacing, .padding = padding, .fit = true});
  return view.Add<ScrollView>({.content = RectOf(content)});
}

}  // namespace game::theme
