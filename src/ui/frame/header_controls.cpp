/*
 * Builds the top bar and changes its elements through static calls that reach the current bar by
 * `instance`. Lifting gives an element's canvas a new order and stops its touches, and `Reset`
 * puts both back. With no bar, an index out of range or an empty element, the calls change
 * nothing.
 */
#include "ui/frame/header_controls.hpp"

#include "engine/motion/tweens.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr Vec3 kPunch{0.1f};
constexpr float kPunchTime = 0.15f;

void Lift(Canvas& canvas, int toLayer) {
  // A lifted element is there to be seen above a panel, so it stops taking touches until `Reset`.
  canvas.order = toLayer;
  canvas.takesTouch = false;
}

}  // namespace

Ref<Node> HeaderControls::Element(int index) {
  return instance && index >= 0 && index < std::ssize(instance->elements) ? instance->elements[index] : nullptr;
}

Refs<Canvas> HeaderControls::Canvases() {
  Refs<Canvas> canvases;
  if (!instance) return canvases;
  for (const Ref<Node>& element : instance->elements) {
    // Empty elements and those without a canvas are left out, so callers may use each entry
    // unchecked.
    if (const Ref<Canvas> canvas = element ? element->Get<Canvas>() : nullptr) canvases.push_back(canvas);
  }
  return canvases;
}

void HeaderControls::Shift(int toLayer) {
  for (const Ref<Canvas>& canvas : Canvases()) Lift(*canvas, toLayer);
}

void HeaderControls::Shift_Specific(int toLayer, int id) {
  if (const Ref<Canvas> canvas = Element(id) ? Element(id)->Get<Canvas>() : nullptr) Lift(*canvas, toLayer);
}

void HeaderControls::Reset() {
  for (const Ref<Canvas>& canvas : Canvases()) {
    canvas->order = GetOrigin();
    // After `ForceDisableAllFunctionality` the order is still restored but the touches stay off.
    canvas->takesTouch = !instance->_touchRemoved;
  }
}

void HeaderControls::ToggleElement(int index, bool value) {
  if (const Ref<Node> element = Element(index)) element->SetActive(value);
}

bool HeaderControls::CheckToggleElement(int index) { return Element(index) && Element(index)->activeSelf(); }

void HeaderControls::Disable_Functionality() {
  for (const Ref<Canvas>& canvas : Canvases()) canvas->takesTouch = false;
}

void HeaderControls::ForceDisableAllFunctionality() {
  // The mark is kept on the bar itself, so a newly built bar starts without it.
  if (instance) instance->_touchRemoved = true;
  Disable_Functionality();
}

int HeaderControls::GetOrigin() { return order::kHeader; }

void HeaderControls::PunchScaleElement(int index) {
  const Ref<Node> element = Element(index);
  if (!element) return;
  tween::Kill(element);
  // A punch that was cut short leaves the node at some odd scale; without going back to 1, quick
  // repeats would each start from there.
  element->SetLocalScale(1);
  tween::PunchScale(*element, kPunch, kPunchTime);
}

Ref<HeaderControls> BuildTopBar(Node& safeArea) {
  constexpr Vec2 kSlot{364, 96};
  // Slots 364 wide at steps of 400 leave gaps of 36, and the row reaches 400 + 182 = 582 to either
  // side of the middle.
  constexpr float kSlotStep = 400;
  constexpr float kTopRow = -98;
  Node& bar = AddRect(safeArea, "top_bar", place::TopBand(320));
  const auto element = [&bar](std::string name, Vec2 size, Vec2 offset) -> Ref<Node> {
    return AddRect(bar, std::move(name), place::On(anchor::kTop, size, offset)).Add<Canvas>(order::kHeader)->node();
  };
  const Ref<HeaderControls> header = bar.Add<HeaderControls>();
  // The order must match the index constants: `kCoins` 0, `kHearts` 1, `kGems` 2,
  // `kLocationProgress` 3. Hearts come second here although they stand leftmost.
  header->elements = {element("coins_slot", kSlot, {0, kTopRow}), element("hearts_slot", kSlot, {-kSlotStep, kTopRow}),
                      element("gems_slot", kSlot, {kSlotStep, kTopRow}),
                      element("progress_slot", {760, 110}, {0, -262})};
  return header;
}

}  // namespace game
