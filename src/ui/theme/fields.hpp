// Themed controls that take a value, and the scrolling list.
#pragma once

#include "engine/widgets/controls.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/theme/buttons.hpp"

namespace game::theme {

// Two `UI_BUTTON`s in one place, of which the owner shows one: `<name>_on` switches on, `<name>_off` switches off.
struct SwitchView {
  ButtonView turnOn;
  ButtonView turnOff;
};
SwitchView Switch(Node& parent, const std::string& name);

Ref<Toggle> CheckBox(Node& parent, std::string name, std::string label, const Place& place);
Ref<Slider> SliderField(Node& parent, std::string name, const Place& place);
Ref<ScrollBar> ScrollBarField(Node& parent, std::string name, const Place& place, bool vertical);
Ref<Dropdown> DropdownField(Node& parent, std::string name, std::vector<std::string> options, const Place& place);
Ref<InputField> TextField(Node& parent, std::string name, std::string placeholder, const Place& place);

// Add rows to `content().node()`, a column that is as high as they are.
Ref<ScrollView> ScrollList(Node& parent, std::string name, const Place& place, float spacing = kGap,
                           Insets padding = {});

}  // namespace game::theme
