/*
 * Builds the nodes that the kit's screens are put together from. Layer and ModalLayer make
 * canvases at the scene's root, while Box, Label and PillButton add to whatever parent the caller
 * passes in. Modal layers share one count of holders, which decides whether input is modal.
 */
#include "kit/screens.hpp"

#include "engine/scene/global.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"

namespace kit::screens {
namespace {

using namespace engine;

constexpr int kOrder = 10'000;
constexpr float kSmallestText = 30;
constexpr float kButtonText = 58;
// Of the picture "kit/rounded".
constexpr float kCorner = 60;

// Counted, since a delayed advert can open over the store's sheet.
class HoldsInput final : public Component {
  // With two layers open the count runs 2, 1, 0 as they close, and only the step to 0 ends the
  // modal state.
  void OnEnable() override { input::SetModal(++*holders > 0); }
  void OnDisable() override { input::SetModal(--*holders > 0); }

  static inline Global<int> holders;
};

}  // namespace

Node& Layer(std::string name) {
  Node& layer = AddCanvas(SceneRoot(), std::move(name), kOrder);
  layer.Persist();
  return layer;
}

Node& ModalLayer(std::string name, Color ground) {
  Node& layer = Layer(std::move(name));
  layer.Get<Canvas>()->modal = true;
  layer.Add<HoldsInput>();
  AddImage(layer, "ground", place::Fill(), {}, ground)->blocksTouch = true;
  return layer;
}

Node& Box(Node& parent, const Place& place, Color color, float radius) {
  const auto box = AddImage(parent, "box", place, Picture("kit/rounded"), color);
  box->mode = Image::Mode::Sliced;
  box->border = {kCorner, kCorner, kCorner, kCorner};
  // The border is kCorner units wide in the picture, so a radius of 30 needs a scale of 0.5.
  box->scale = radius / kCorner;
  return box->node();
}

Ref<Text> Label(Node& parent, std::string text, const Place& place, float size, Color color) {
  const auto label =
      AddRect(parent, "label", place).Add<Text>(std::move(text), TextStyle{.size = size, .minSize = kSmallestText});
  label->color = color;
  return label;
}

void PillButton(Node& parent, const ButtonLook& look, const Place& place, Action pressed) {
  // Half the height as the radius rounds the ends fully: a height of 160 gives 80. The place must
  // therefore carry its real height in size.y.
  Node& button = Box(parent, place, look.ground, place.size.y / 2);
  button.name = look.name;
  Label(button, look.label, place::Fill(), kButtonText, look.ink);
  button.GetOrAdd<PointerTarget>();
  button.Add<Button>()->clicked.Bind(button, std::move(pressed));
}

}  // namespace kit::screens
