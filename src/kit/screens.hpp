// What the kit's own screens are made of. They are plain on purpose: they stand for the device, not for the game.
#pragma once

#include <string>

#include "engine/math/color.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/rect.hpp"

namespace engine {
class Text;
}

namespace kit::screens {

inline constexpr engine::Color kInk = engine::Color::Hex(0x20242E);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x566073);
inline constexpr engine::Color kAccent = engine::Color::Hex(0x1565D8);
inline constexpr engine::Color kPale = engine::Color::Hex(0xE8ECF3);
inline constexpr engine::Color kNotice = engine::Color::Hex(0xFFE9A8);

// A canvas above the whole game that outlasts scene loads.
engine::Node& Layer(std::string name);
// Such a canvas, under which the game takes no input for as long as it exists.
engine::Node& ModalLayer(std::string name, engine::Color ground);

engine::Node& Box(engine::Node& parent, const engine::Place& place, engine::Color color, float radius);
engine::Ref<engine::Text> Label(engine::Node& parent, std::string text, const engine::Place& place, float size,
                                engine::Color color);

struct ButtonLook {
  std::string name;
  std::string label;
  engine::Color ground = kAccent;
  engine::Color ink = engine::kWhite;
};
void PillButton(engine::Node& parent, const ButtonLook& look, const engine::Place& place, engine::Action pressed);

}  // namespace kit::screens
