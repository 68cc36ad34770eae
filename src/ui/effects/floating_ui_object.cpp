/*
 * Flies a node from one point to another over time and builds the icon that does so. Both
 * movements share one coroutine, Fly, and differ only in the easing of each axis. The launcher
 * starts the routine on the flying object's own component.
 */
#include "ui/effects/floating_ui_object.hpp"

#include "engine/motion/particle_system.hpp"
#include "engine/motion/trail_renderer.hpp"
#include "engine/scene/clock.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

// The parameters are taken by value, since the coroutine outlives the call that made it.
Routine Fly(FloatingUIObjectParameters flight, std::array<Easing, 3> axisEases) {
  for (float t = 0; t < 1;) {
    // A node lost in flight ends the routine without calling OnFinished.
    if (!flight.transform) co_return;
    // A time of 0 or less lands in the first pass and avoids the division.
    t = flight.time > 0 ? std::min(t + clocks::Delta() / flight.time, 1.0f) : 1;
    const Vec3 progress{axisEases[0](t), axisEases[1](t), axisEases[2](t)};
    flight.transform->SetPosition(flight.p0 + (flight.p - flight.p0) * progress);
    flight.transform->SetLocalScale(Lerp(flight.s0, flight.s, ease::InQuad(t)));
    co_await EndOfFrame();
  }
  // Lands exactly on the target, whatever the eases return at 1.
  if (flight.transform) flight.transform->SetPosition(flight.p);
  if (flight.OnFinished) flight.OnFinished();
}

// Sparks that stay behind as the icon flies on.
Ref<ParticleSystem> Wake(Node& root, float radius, Color color) {
  const Ref<ParticleSystem> sparks = theme::Sparkle(root, radius, color);
  sparks->recipe.rate = 40;
  sparks->recipe.lifetime = {0.3f, 0.6f};
  sparks->recipe.worldSpace = true;
  sparks->node().SetActive(false);
  return sparks;
}

}  // namespace

void EffectsLibrary::EffectLauncher(Ref<FloatingUIObject> object, Routine routine) {
  if (object) object->Run(std::move(routine));
}

Routine EffectsLibrary::Movement_1(FloatingUIObjectParameters parameters) {
  return Fly(std::move(parameters), {ease::InQuad, ease::InQuad, ease::InQuad});
}

Routine EffectsLibrary::Movement_2(FloatingUIObjectParameters parameters) {
  // Halfway through the time, x has covered 0.125 of its way and y only about 0.031.
  return Fly(std::move(parameters), {ease::InCubic, ease::InExpo, ease::InQuad});
}

Ref<FloatingUIObject> BuildFloatingUIObject(Node& parent, float iconSize) {
  Node& root = AddRect(parent, "flier", place::Centre(Vec2(iconSize)));
  const Ref<FloatingUIObject> flier = root.Add<FloatingUIObject>();

  const Ref<TrailRenderer> trail = root.AddChild("trail").Add<TrailRenderer>();
  // An icon of 220 gets a trail 77 wide and sparks within a radius of 154.
  trail->look.width = iconSize * 0.35f;
  trail->color = kWhite.WithAlpha(0.45f);
  flier->_trails = {trail};
  const float radius = iconSize * 0.7f;
  flier->_positive = Wake(root, radius, kWhite);
  flier->_negative = Wake(root, radius, theme::kRed);
  flier->_vip = Wake(root, radius, theme::kYellow);

  flier->img_icon = theme::Icon(root, "ui/star", place::Fill());
  flier->_subIcon = theme::Icon(root, "ui/coin", place::On({0.88f, 0.86f}, Vec2(iconSize * 0.45f)));
  flier->_subIcon->node().SetActive(false);
  flier->_text = theme::Heading(root, "", {iconSize * 0.36f, place::On({0.5f, -0.08f}, Vec2(1.6f, 0.5f) * iconSize)});
  return flier;
}

}  // namespace game
