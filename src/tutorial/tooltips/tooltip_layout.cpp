/*
 * Builds the canvas with the touch catcher, one hidden bubble and the manager that shows it. The
 * catcher lies behind the bubble, and the box lets touches through, so a tap on the bubble reaches
 * the catcher as well. The manager then receives the one Tooltip, which holds the catcher's
 * button, the box, the text and the arrows.
 */
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"
#include "tutorial/tooltips/tooltip.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/theme/labels.hpp"
#include "ui/theme/order.hpp"
#include "ui/theme/surfaces.hpp"

namespace game {

Ref<TooltipManager> BuildTooltips(Node& parent) {
  constexpr float kFrame = 8;
  constexpr float kCorner = 28;

  Node& canvas = AddCanvas(parent, "tooltips", order::kTooltips);
  Node& catcher = theme::TouchBlocker(canvas);
  catcher.name = "close_tooltip";

  Node& bubble = AddRect(canvas, "bubble", place::Centre({0, 0}));
  Node& box = AddRect(bubble, "box", place::Centre({320, 96}));
  box.SetActive(false);
  box.Add<CanvasGroup>()->blocksTouch = false;
  theme::SoftBox(box, place::Fill({-24, -36, -24, -12}), theme::kShade, 28);
  theme::RoundBox(box, place::Fill(Insets::All(-kFrame)), theme::kViolet, kCorner + kFrame);
  // Unturned, the picture points down, as a bubble above its target needs; the other three are
  // turned to point back at the target.
  const auto arrow = [&box](Direction direction, float turn) {
    Node& image = AddImage(box, "arrow", place::Centre({64, 64}), Picture("tutorial/arrow"))->node();
    image.SetLocalEuler({0, 0, turn});
    return TooltipArrowReference{image, direction};
  };
  const std::vector arrows{arrow(Direction::Up, 0), arrow(Direction::Down, 180), arrow(Direction::Right, -90),
                           arrow(Direction::Left, 90)};
  theme::RoundBox(box, place::Fill(), theme::kCream, kCorner);
  const auto text = theme::Label(box, "", {.place = place::Centre({0, 0})});
  TextStyle style = text->style();
  // Tooltip's BalancedWidth narrows the label step by step, which only works on text that wraps.
  style.wrap = true;
  text->SetStyle(style);

  const auto manager = canvas.Add<TooltipManager>();
  manager->tooltips = {bubble.Add<Tooltip>(
      {.closeButton = catcher.Add<Button>(), .container = box, .text = text, .arrowReferences = arrows})};
  return manager;
}

}  // namespace game
