/*
 * Builds shared pieces of interface under a given parent and returns a node for the caller to
 * show, hide or fill. The processing screen is the dimming with a card and spinner on top, so a
 * change to BuildDimming alters both.
 */
#include "monetisation/layout_parts.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/buttons/button_motion.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/panels/panel_animation.hpp"

namespace game {

using namespace theme;

Node& BuildDimming(Node& parent) {
  Node& dimming = TouchBlocker(parent);
  dimming.Get<Image>()->color = kDimming;
  dimming.Add<ImageFade>(0, 0, kDimming.a);
  return dimming;
}

Node& BuildProcessing(Node& parent) {
  constexpr float kTurnSeconds = 0.9f;
  Node& processing = BuildDimming(parent);
  processing.name = "processing";
  Node& card = Slab(processing, place::Centre({620, 400}, {0, 160}), Tone::Violet)->node();
  card.Get<Plate>()->gloss = 0;
  card.Add<Panel_Game>();
  Node& spinner = Icon(card, "shop/spinner", place::Centre({160, 160}, {0, 70}))->node();
  // Linear easing joins one turn to the next without a hitch, and unscaled time keeps the spinner
  // going while game time is stopped.
  tween::RotateBy(spinner, {0, 0, -360}, kTurnSeconds).Ease(ease::Linear).Loops(Tween::kForever).Unscaled();
  Heading(card, "Processing...", {.size = type::kHeading, .place = place::BottomBand(100, 60, kGap)});
  processing.SetActive(false);
  return processing;
}

Node& ScrollingRow(Node& parent, float spacing) {
  Node& window = AddRect(parent, "list");
  // Pinned to the left edge at full height with the pivot on the left, so the row grows to the
  // right as items are added.
  const Place atLeft{.anchorMin = anchor::kBottomLeft, .anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft};
  Node& items = AddRow(window, "items", atLeft, {.spacing = spacing, .fit = true});
  window.Add<ScrollView>({.content = RectOf(items), .horizontal = true});
  return items;
}

Node& BuildShowpiece(Node& column, std::string_view picture, float size) {
  // The rays reach past the picture: a size of 200 gives a glow of 340.
  constexpr float kHalo = 1.7f;
  Node& holder = AddRect(column, "showpiece", place::Centre({size, size}));
  Glow(holder, place::Centre(Vec2(size * kHalo)), kGold);
  Icon(holder, picture, place::Fill())->node().Add<UI_Image_Pulse>();
  Sparkle(holder, size * 0.6f, kYellow);
  return holder;
}

}  // namespace game
