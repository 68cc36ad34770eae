/*
 * Builds themed buttons in layers. BareButton makes a root that takes touches, a face inside it
 * and one behaviour; PlatedButton lays the coloured plate and the press effect on that face; the
 * text, icon and price builders then fill the area above the plate's lip. Most measures derive
 * from the root's height when the button is built. The ButtonView that comes back carries the
 * references, and Pressed uses them to find the event of whichever behaviour was chosen.
 */
#include "ui/theme/buttons.hpp"

#include <cctype>

#include "audio/haptic_manager.hpp"
#include "audio/sound_players.hpp"
#include "economy/wallet/resource_type.hpp"
#include "engine/widgets/layout.hpp"
#include "engine/widgets/pointer.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/buttons/btn_input.hpp"
#include "ui/buttons/button_motion.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game::theme {
namespace {

// Shares of the button's height.
constexpr float kTextShare = 0.4f;
constexpr float kIconShare = 0.56f;
// For an icon with no text beside it.
constexpr float kLoneIconShare = 0.7f;
constexpr float kCornerShare = 0.3f;
constexpr float kLipShare = 0.1f;
// Not a share but a fixed distance, kept free on both the left and the right.
constexpr float kSidePadding = 26;

// Makes a node name from a label: "Play Now!" becomes "play_now". Other punctuation is dropped,
// and each space gives its own underscore.
std::string SnakeCase(std::string_view label) {
  std::string name;
  // The unsigned type matters: std::isalnum and std::tolower are undefined for negative values,
  // which a plain char may hold for non-ASCII bytes.
  for (const unsigned char c : label) {
    if (std::isalnum(c)) name += static_cast<char>(std::tolower(c));
    if (c == ' ') name += '_';
  }
  return name;
}

// Returns the button and the area of its face above the lip.
std::pair<ButtonView, Ref<Node>> PlatedButton(Node& parent, std::string fallbackName, Vec2 size,
                                              const ButtonOptions& options) {
  ButtonView button = BareButton(parent, options.name.empty() ? std::move(fallbackName) : options.name,
                                 options.place.value_or(place::Centre(size)), options.behaviour);
  // Limits only the corners and the lip, not the button. A height of 180 gives a radius of 54 and
  // a lip of 18; a height of 400 counts as 220 and gives 66 and 22.
  const float height = std::clamp(RectOf(*button.root).size().y, 60.0f, 220.0f);
  const auto plate = [&](Tone tone) {
    const Ref<Plate> made = Slab(*button.face, place::Fill(), tone, height * kCornerShare);
    made->lip = height * kLipShare;
    return made;
  };
  button.plate = plate(options.tone);
  // A guarded button has two plates on the same face, one for each state of the controller. Both
  // must be assigned before SetActive(true) sets the starting state.
  if (button.controller) {
    button.controller->state_enabled = button.plate->node();
    button.controller->state_disabled = plate(Tone::Grey)->node();
    button.controller->SetActive(true);
  }

  // Only the coloured plate sinks; the grey one does not react. Leaving the button releases it
  // too, so a finger that slides off does not leave the plate pressed.
  const Ref<PointerTarget> target = button.root->Get<PointerTarget>();
  const auto sink = [face = button.plate](bool pressed) {
    return [face, pressed](const PointerEvent&) { face->pressed = pressed; };
  };
  target->down.Bind(button.plate, sink(true));
  target->up.Bind(button.plate, sink(false));
  target->exit.Bind(button.plate, sink(false));
  // Added after the plates, so it is drawn over both. The bottom inset centres the content on the
  // visible face rather than on the whole plate.
  return {button, AddRect(*button.face, "content", place::Fill({.bottom = button.plate->lip}))};
}

// A row that scales down rather than spill over its parent's sides.
Node& ShrinkingRow(Node& parent) {
  Node& row = AddRow(parent, "row", place::Tall(0), {.spacing = 14, .fit = true});
  // With a parent 640 wide there is room for 588, so a row of 735 is scaled to 0.8 and one of 500
  // stays at 1. The inner max avoids a division by zero for an empty row, and a parent with no
  // room left keeps the scale at 1.
  const auto fit = [&row, &parent] {
    const float room = RectOf(parent).size().x - 2 * kSidePadding;
    row.SetLocalScale(room > 0 ? std::min(1.0f, room / std::max(RectOf(row).size().x, 1.0f)) : 1);
  };
  // Either width can change the result, so both are watched, with the row as the owner of both
  // bindings.
  RectOf(row).resized.Bind(row, fit);
  RectOf(parent).resized.Bind(row, fit);
  return row;
}

// A size given in the options is used as it is; only the one derived from the height is kept
// between the smallest and the title size. A button 180 high asks for 72.
float TextSize(const ButtonView& button, const ButtonOptions& options) {
  return options.textSize.value_or(
      std::clamp(RectOf(*button.root).size().y * kTextShare, type::kSmallest, type::kTitle));
}

float IconSize(const ButtonView& button) { return RectOf(*button.root).size().y * kIconShare; }

}  // namespace

// Needs a view filled by BareButton, which sets exactly one of controller, general and plain. In a
// default ButtonView all three are empty and there is no event to return.
Event<>& ButtonView::Pressed() const {
  if (controller) return controller->action;
  return general ? general->buttonPress : plain->clicked;
}

// Bound with the root as owner. Returns the view itself so that calls can be chained with Guard.
const ButtonView& ButtonView::OnPress(Action action) const {
  Pressed().Bind(root, std::move(action));
  return *this;
}

// Each behaviour is handed the face to animate, while touches land on the root, so the touch area
// does not shrink with the picture.
ButtonView BareButton(Node& parent, std::string name, const Place& place, Behaviour behaviour) {
  ButtonView button;
  button.root = AddRect(parent, std::move(name), place);
  button.face = AddRect(*button.root, "face");
  button.root->Add<PointerTarget>()->minimumSize = Vec2(kTouchSize);
  Build([&] {
    if (behaviour == Behaviour::Guarded) {
      button.controller = button.root->Add<Btn_Controller>();
      // The input takes the controller as an argument, so the controller has to be added first.
      button.input = button.root->Add<Btn_Input>(button.face, button.controller);
    } else if (behaviour == Behaviour::General) {
      button.general = button.root->Add<UI_BUTTON>();
      button.general->customSprite = button.face;
      button.root->Add<Haptics_Button>()->is_ui_btn = true;
    } else {
      button.plain = button.root->Add<Button>();
      button.root->Add<UIButtonScaleAnim>()->target = button.face;
      button.root->Add<Sound_Button>()->simple_click = true;
    }
  });
  return button;
}

ButtonView TextButton(Node& parent, std::string label, const ButtonOptions& options) {
  auto [button, content] = PlatedButton(parent, SnakeCase(label), kButtonSize, options);
  const float size = TextSize(button, options);
  // Without an icon the label fills the face between the paddings. With one, it hugs its text so
  // that the row can centre and scale the two together.
  if (options.icon.empty()) {
    button.label = Heading(*content, std::move(label), {size, place::Fill(Insets::Symmetric(kSidePadding, 0))});
    return button;
  }
  Node& row = ShrinkingRow(*content);
  button.icon = Icon(row, options.icon, IconSize(button));
  button.label = Heading(row, std::move(label), {.size = size, .hug = true});
  return button;
}

ButtonView IconButton(Node& parent, std::string_view icon, const ButtonOptions& options) {
  // The name is what follows the last slash: "ui/close" gives "close". With no slash, rfind
  // returns npos, adding one wraps to zero, and the whole string is used.
  auto [button, content] =
      PlatedButton(parent, std::string(icon.substr(icon.rfind('/') + 1)), kIconButtonSize, options);
  button.icon = Icon(*content, icon, RectOf(*button.root).size().y * kLoneIconShare);
  return button;
}

ButtonView PriceButton(Node& parent, std::string label, ResourceType currency, const ButtonOptions& options) {
  auto [button, content] = PlatedButton(parent, label.empty() ? "buy" : SnakeCase(label), kButtonSize, options);
  const LabelOptions text{.size = TextSize(button, options), .hug = true};
  Node& row = ShrinkingRow(*content);
  if (!options.icon.empty()) button.icon = Icon(row, options.icon, IconSize(button));
  // Noted now because the next line moves the label away.
  const bool labelled = !label.empty();
  button.label = Heading(row, std::move(label), text);
  // The extra item widens the space after the label: 14 + 4 + 14 = 32, against 14 between the
  // currency and its price.
  if (labelled) AddRect(row, "gap", place::Centre({4, 0}));
  button.currency = AddImage(row, "currency", place::Centre(Vec2(IconSize(button))), PictureOf(currency));
  button.price = Heading(row, "0", text);
  return button;
}

ButtonView CloseButton(Node& parent, const Place& place, Behaviour behaviour) {
  ButtonView button = IconButton(parent, "ui/close", {.tone = Tone::Red, .place = place, .behaviour = behaviour});
  // A radius of the full height is well past half of it, which turns the square plate into a disc.
  button.plate->radius = RectOf(*button.root).size().y;
  button.icon->node().SetLocalScale(0.85f);
  return button;
}

// The names are indexed by the enum's value, so their order must match ResourceType: value 2 gives
// "ui/gem". A value beyond the list makes `at` throw std::out_of_range.
Picture PictureOf(ResourceType resource) {
  constexpr std::array kNames{"ui/coin", "ui/heart", "ui/gem", "ui/star", "ui/spyglass"};
  return Picture(kNames.at(static_cast<std::size_t>(resource)));
}

}  // namespace game::theme
