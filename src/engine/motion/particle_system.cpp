/*
 * Simulates particles and draws them as quads that face the viewer. `Play` seeds the generator and
 * arms the emission; each update then moves the living particles, drops the expired ones and emits
 * new ones. Every random choice comes from the one generator, so the order of the draws is part of
 * how an effect looks. Particles live in world space or in the node's own, and `Emit` and `Draw`
 * must agree on which.
 */
#include "engine/motion/particle_system.hpp"

#include <utility>

#include "engine/render/atlas.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Particles above this limit are dropped, not emitted later.
constexpr int kMostParticles = 1000;

// Rises from 0 to 1 while `value` goes from 0 to `span`.
float Ramp(float value, float span) { return span > 0 ? Clamp01(value / span) : 1; }

}  // namespace

void ParticleSystem::Play() {
  // Two effects of one recipe differ, yet a replayed run looks the same.
  _random.seed(static_cast<std::uint32_t>(clocks::FrameCount() * 7919 + node().siblingIndex() * 104729 + 1) ^
               static_cast<std::uint32_t>(std::hash<float>{}(node().position().x + 3 * node().position().y)));
  // Similar seeds give similar first numbers in a generator this simple, so those are thrown away.
  _random.discard(2);
  // Negative time counts down the delay. A loop restarts at 0, so the delay applies to the first
  // round alone.
  _time = -recipe.delay;
  _owed = 0;
  _emitting = _burstDue = _played = true;
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::OnEnable() {
  if (recipe.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnUpdate() {
  const float seconds = clocks::Delta();
  // Exponential decay makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step.
  const float kept = std::exp(-recipe.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + particle.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (_emitting) StepEmission(seconds);
  // Without `_played`, a system that has yet to start would destroy its node.
  if (recipe.destroyWhenDone && _played && !IsPlaying()) node().Destroy();
}

void ParticleSystem::StepEmission(float seconds) {
  _time += seconds;
  if (_time < 0) return;
  if (std::exchange(_burstDue, false)) Emit(recipe.burst);
  // The fraction is carried over: at a rate of 30 and 60 frames a second, half a particle is owed
  // per frame, so one appears every second frame.
  _owed += recipe.rate * seconds;
  const float due = std::floor(_owed);
  _owed -= due;
  Emit(static_cast<int>(due));
  // With neither a rate nor a loop there is nothing to wait for after the burst, so the emission
  // ends at once whatever the duration.
  if (_time < recipe.duration && (recipe.rate > 0 || recipe.loop)) return;
  _time = 0;
  _emitting = _burstDue = recipe.loop;
}

float ParticleSystem::Pick(Between range) {
  return Lerp(range.min, range.max, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

// The direction must not be zero, as it is normalized. For a cone the cosine is drawn evenly, not
// the angle, which spreads directions evenly over the sphere's surface instead of crowding them
// around the axis.
Vec3 ParticleSystem::PickDirection() {
  const float spread = glm::radians(recipe.spread);
  const Vec3 axis = glm::normalize(recipe.direction);
  if (recipe.flat) return glm::angleAxis(Pick({-spread, spread}), kForward) * axis;
  const float along = Pick({std::cos(spread), 1});
  // The cross product vanishes for parallel vectors, so a steep axis is paired with another
  // helper.
  const Vec3 across = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
  return axis * along + glm::angleAxis(Pick({0, 2 * kPi}), axis) * across * std::sqrt(1 - along * along);
}

void ParticleSystem::Emit(int count) {
  const auto anyOf = [this](const auto& list, auto fallback) {
    return list.empty() ? fallback : list[_random() % list.size()];
  };
  // In world space, position, velocity and gravity are converted at birth, so the particles stay
  // behind when the node moves.
  const Mat4 space = recipe.worldSpace ? node().worldMatrix() : Mat4(1);
  for (int i = 0; i < count && particleCount() < kMostParticles; ++i) {
    const Vec3 direction = PickDirection();
    const Vec3 inArea = Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * recipe.area;
    // Braces evaluate their entries from left to right, so reordering these fields changes every
    // effect. The lower limit on the lifetime keeps `Draw` from dividing by zero.
    _particles.push_back({.picture = anyOf(recipe.pictures, atlas::Dot()),
                          .color = anyOf(recipe.colors, kWhite),
                          .position = TransformPoint(space, inArea + direction * Pick(recipe.radius)),
                          .velocity = glm::mat3(space) * direction * Pick(recipe.speed),
                          .gravity = glm::mat3(space) * recipe.gravity,
                          .size = Pick(recipe.size) * glm::length(Vec3(space[0])),
                          .angle = Pick(recipe.angle),
                          .spin = Pick(recipe.spin),
                          .phase = Pick({0, 1}),
                          .lifetime = std::max(Pick(recipe.lifetime), clocks::kFrameSeconds)});
  }
}

void ParticleSystem::Draw(Painter& painter) {
  const Mat4 own = painter.transform;
  // World-space particles got the node's scale in `Emit`; the identity here keeps it from counting
  // twice.
  const Mat4 space = recipe.worldSpace ? Mat4(1) : own;
  const float scale = glm::length(Vec3(space[0]));
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    const float grown = 1 - std::pow(1 - Ramp(life, recipe.growIn), 2.0f);
    const float width = particle.size * scale * grown * Lerp(1.0f, recipe.endSize, life);
    const Vec2 shape = particle.picture.size();
    // The width leads and the height follows the picture: one of 64 by 32 is drawn half as high as
    // wide.
    Vec2 size{width, shape.x > 0 ? width * shape.y / shape.x : width};
    if (recipe.flutter > 0) size.y *= std::cos(2 * kPi * (particle.phase + particle.age * recipe.flutter));

    const float cosine = std::cos(glm::radians(particle.angle));
    const float sine = std::sin(glm::radians(particle.angle));
    // The axes come from the view instead of the node, so the quad faces the viewer and `angle`
    // turns it in the plane of the screen.
    painter.transform = {Vec4(painter.viewRight() * cosine + painter.viewUp() * sine, 0),
                         Vec4(painter.viewUp() * cosine - painter.viewRight() * sine, 0),
                         Vec4(painter.viewDirection(), 0), space * Vec4(particle.position, 1)};
    Color shown = particle.color * color;
    // Fades are shares of the lifetime: with a `fadeOut` of 0.25, a particle at 0.9 of its life
    // shows 0.1 / 0.25 = 0.4 of its alpha.
    shown.a *= Ramp(life, recipe.fadeIn) * Ramp(1 - life, recipe.fadeOut);
    painter.Quad(particle.picture, Box2::Around({0, 0}, size), {.top = shown, .blend = recipe.blend});
  }
  painter.transform = own;
}

}  // namespace engine
