// Themed buttons: a look, and one of the game's three behaviours behind it.
#pragma once

#include "ui/theme/labels.hpp"
#include "ui/theme/surfaces.hpp"

namespace game {
class Btn_Controller;
class Btn_Input;
class UI_BUTTON;
enum class ResourceType;
}  // namespace game

namespace game::theme {

enum class Behaviour {
  Guarded,  // `Btn_Input` with `Btn_Controller`.
  General,  // `UI_BUTTON`.
  Plain,    // The engine's `Button` with `UIButtonScaleAnim`.
};

// What a layout gets back. Only the members that the look and the behaviour have are set.
struct ButtonView {
  // Takes the touch, and carries the behaviour and the guards.
  Ref<Node> root;
  // Shrinks under the finger: add badges and extra pictures here.
  Ref<Node> face;
  Ref<Plate> plate;
  Ref<Text> label;
  Ref<Image> icon;
  Ref<Text> price;
  Ref<Image> currency;

  Ref<Btn_Input> input;
  Ref<Btn_Controller> controller;
  Ref<UI_BUTTON> general;
  Ref<Button> plain;

  // The behaviour's own action event.
  Event<>& Pressed() const;
  // Bindings run in the order made.
  const ButtonView& OnPress(Action action) const;
  template <class T, class Result, class Base>
  const ButtonView& OnPress(Ref<T> target, Result (Base::*method)()) const {
    Pressed().Bind(target, method);
    return *this;
  }
  template <class Condition, class... Args>
  const ButtonView& Guard(int priority = 0, Args&&... args) const {
    root->Add<Condition>(std::forward<Args>(args)...)->_priority = priority;
    return *this;
  }
};

inline constexpr Vec2 kButtonSize{640, 180};
inline constexpr Vec2 kSmallButtonSize{420, 150};
inline constexpr Vec2 kIconButtonSize{150, 150};

struct ButtonOptions {
  // The node's name; by default the label in snake case, or the icon's name.
  std::string name;
  Tone tone = Tone::Green;
  std::optional<Place> place;
  // Beside the label.
  std::string icon;
  // By default it follows the button's height.
  std::optional<float> textSize;
  Behaviour behaviour = Behaviour::Guarded;
};

// A guarded one turns grey on `Btn_Controller::SetActive(false)`.
ButtonView TextButton(Node& parent, std::string label, const ButtonOptions& options = {});
ButtonView IconButton(Node& parent, std::string_view icon, const ButtonOptions& options = {.tone = Tone::Blue});
// The label, which may be empty, then the currency and `price`.
ButtonView PriceButton(Node& parent, std::string label, ResourceType currency, const ButtonOptions& options = {});
// The round red cross.
ButtonView CloseButton(Node& parent, const Place& place, Behaviour behaviour = Behaviour::Guarded);
// A behaviour with an empty face, for cards and other looks of your own.
ButtonView BareButton(Node& parent, std::string name, const Place& place, Behaviour behaviour = Behaviour::Guarded);

Picture PictureOf(ResourceType resource);

}  // namespace game::theme
