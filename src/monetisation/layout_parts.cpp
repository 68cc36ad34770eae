#include "monetisation/layout_parts.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace game {

using namespace theme;

Node& BuildDimming(Node& parent) {
  // Past the safe area, under any notch.
  constexpr float kBeyond = -400;
  const auto dimming =
      AddImage(parent, "dimming", place::Fill({.bottom = kBeyond, .top = kBeyond}), {}, kNight.WithAlpha(0.72f));
  dimming->blocksTouch = true;
  return dimming->node();
}

Node& BuildProcessing(Node& parent) {
  constexpr float kTurnSeconds = 0.9f;
  Node& processing = BuildDimming(parent);
  processing.name = "processing";
  Node& spinner = Icon(processing, "shop/spinner", place::Centre({160, 160}, {0, 220}))->node();
  tween::RotateBy(spinner, {0, 0, -360}, kTurnSeconds).Ease(ease::Linear).Loops(Tween::kForever).Unscaled();
  Heading(processing, "Processing...", {.size = type::kHeading, .place = place::Centre({800, 100}, {0, 60})});
  processing.SetActive(false);
  return processing;
}

ScrollingList ScrollingColumn(Node& parent, const Place& place, StackOptions options) {
  options.fit = true;
  Node& window = AddRect(parent, "list", place);
  Node& items = AddColumn(window, "items", place::TopBand(0).Pivot(anchor::kTop), options);
  return {window.Add<ScrollView>({.content = RectOf(items)}), items};
}

ScrollingList ScrollingRow(Node& parent, const Place& place, StackOptions options) {
  options.fit = true;
  Node& window = AddRect(parent, "list", place);
  const Place atLeft{.anchorMin = anchor::kBottomLeft, .anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft};
  Node& items = AddRow(window, "items", atLeft, options);
  return {window.Add<ScrollView>({.content = RectOf(items), .horizontal = true}), items};
}

Node& BuildShowpiece(Node& column, std::string_view picture, float size) {
  constexpr float kHalo = 1.7f;
  Node& holder = AddRect(column, "showpiece", place::Centre({size, size}));
  Glow(holder, place::Centre(Vec2(size * kHalo)), kGold);
  Icon(holder, picture, place::Fill());
  Sparkle(holder, size * 0.6f, kYellow);
  return holder;
}

}  // namespace game
