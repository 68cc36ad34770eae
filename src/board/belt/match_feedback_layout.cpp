/*
 * Builds the canvas for match rewards and hands the feedback component the templates it
 * instantiates per flight. The templates are builder functions, so nothing of an icon, dimmer or
 * spark exists until a match asks for it.
 */
#include "board/belt/match_feedback.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "ui/frame/canvases.hpp"
#include "ui/theme/effects.hpp"
#include "ui/theme/labels.hpp"
#include "ui/theme/order.hpp"
#include "ui/theme/surfaces.hpp"

namespace game {
namespace {

Node& BuildIcon(Node& parent) {
  Node& icon = AddImage(parent, "reward", place::Centre({80, 80}), {})->node();
  // Lets the flight fade the icon and its "+1" label together through one alpha.
  icon.Add<CanvasGroup>();
  theme::Heading(icon, "+1", {.size = theme::type::kTiny, .place = place::Centre({70, 50}, {28, -26})});
  return icon;
}

Node& BuildDimmer(Node& parent) {
  return AddImage(parent, "dimmer", place::Centre({200, 260}), Picture("ui/glow"), theme::kShade)->node();
}

// The colour is captured by value, since the builder runs long after this call has returned.
Template Spark(Color color) {
  return [color](Node& parent) -> Node& { return theme::SparkleBurst(parent, 220, color)->node(); };
}

}  // namespace

Ref<MatchFeedback> BuildMatchFeedback(Node& parent, Ref<Camera> camera) {
  Node& area = AddRect(AddCanvas(parent, "match_feedback", order::kFlights), "safe_area");
  area.Add<SafeArea>();
  // The flight reads only the destination's height and keeps the icon's own x.
  return area.Add<MatchFeedback>(
      {.icon = BuildIcon,
       .VFX_dimmer = BuildDimmer,
       .VFX_coinSpark = Spark(theme::kYellow),
       .VFX_gemSpark = Spark(theme::ColorsOf(theme::Tone::Blue).light),
       .mergeFeedbackDestination = AddRect(area, "destination", place::On(anchor::kTop, {0, 0}, {0, -150})),
       .camera = camera});
}

}  // namespace game
