/*
 * Creates decorative effects as child nodes. The particle effects differ only in the recipe they
 * pass to Emitter, and their speeds and sizes are multiples of the given radius or reach, so an
 * effect keeps its look at any scale. Glow instead stacks two images and turns one with an endless
 * tween.
 */
#include "ui/theme/effects.hpp"

#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"

namespace game::theme {
namespace {

Ref<ParticleSystem> Emitter(Node& parent, std::string name, ParticleRecipe recipe) {
  return parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(recipe));
}

}  // namespace

// The only looping recipe here: it starts with 2 stars and keeps adding more. For a radius of 100
// they measure 16 to 34 and appear 35 to 100 from the centre.
Ref<ParticleSystem> Sparkle(Node& parent, float radius, Color color) {
  return Emitter(parent, "sparkle",
                 {.pictures = {Picture("ui/sparkle")},
                  .colors = {color},
                  .burst = 2,
                  .rate = 6,
                  .loop = true,
                  .lifetime = {0.6f, 1.1f},
                  .speed = radius * 0.08f,
                  .size = Between{0.16f, 0.34f} * radius,
                  .spin = {-40, 40},
                  .radius = Between{0.35f, 1} * radius,
                  .endSize = 0.2f,
                  .growIn = 0.35f});
}

// Has neither rate nor loop, so the 14 stars of the burst are all there is. Listing the colour
// twice beside white gives it two of the three entries.
Ref<ParticleSystem> SparkleBurst(Node& parent, float radius, Color color) {
  return Emitter(parent, "sparkle_burst",
                 {.pictures = {Picture("ui/sparkle")},
                  .colors = {color, color, kWhite},
                  .burst = 14,
                  .lifetime = {0.4f, 0.75f},
                  .speed = Between{2.2f, 4.6f} * radius,
                  .size = Between{0.2f, 0.42f} * radius,
                  .spin = {-180, 180},
                  .drag = 4,
                  .endSize = 0.15f,
                  .growIn = 0.1f});
}

// Starts close to the centre, within 0.15 of the radius, and high drag soon slows the fast start.
// A radius of 50 gives speeds of 125 to 210.
Ref<ParticleSystem> Puff(Node& parent, float radius, Color color) {
  return Emitter(parent, "puff",
                 {.pictures = {Picture("ui/puff")},
                  .colors = {color},
                  .burst = 8,
                  .lifetime = {0.3f, 0.5f},
                  .speed = Between{2.5f, 4.2f} * radius,
                  .size = Between{0.55f, 0.9f} * radius,
                  .angle = {0, 360},
                  .spin = {-90, 90},
                  .radius = radius * 0.15f,
                  .drag = 5,
                  .endSize = 0.25f,
                  .growIn = 0.15f,
                  .fadeOut = 0.5f});
}

// Gravity scales with the reach as the speed does, which keeps the shape of the flight. At 1200
// the pieces start at 1080 to 3600, are pulled down at 1080 and measure about 31 to 53.
Ref<ParticleSystem> Confetti(Node& parent, float reach) {
  return Emitter(parent, "confetti",
                 {.pictures = {Picture("ui/confetti")},
                  .colors = {kYellow, kRed, kBlue, ColorsOf(Tone::Green).light, ColorsOf(Tone::Violet).light, kWhite},
                  .burst = 90,
                  .lifetime = {2, 3.2f},
                  .speed = Between{0.9f, 3} * reach,
                  .size = Between{0.026f, 0.044f} * reach,
                  .angle = {0, 360},
                  .spin = {-240, 240},
                  .spread = 38,
                  .gravity = {0, -0.9f * reach, 0},
                  .drag = 2.4f,
                  .fadeOut = 0.2f,
                  .flutter = 1.6f});
}

Ref<Image> Glow(Node& parent, const Place& place, Color color) {
  constexpr float kSecondsPerTurn = 18;
  // Alphas are multiplied by the colour's own, so a fainter colour fades both layers: at 0.5 the
  // halo gets 0.375 and the rays 0.4.
  const Ref<Image> halo = AddImage(parent, "glow", place, Picture("ui/glow"), color.WithAlpha(0.75f * color.a));
  Node& rays = AddImage(halo->node(), "rays", place::Fill(), Picture("ui/rays"),
                        Lerp(color, kWhite, 0.4f).WithAlpha(0.8f * color.a))
                   ->node();
  // Linear easing keeps the speed constant where one turn joins the next. Only the rays turn;
  // being a child of the halo, they move and hide with the returned image.
  tween::RotateBy(rays, {0, 0, -360}, kSecondsPerTurn).Ease(ease::Linear).Loops(Tween::kForever);
  return halo;
}

}  // namespace game::theme
