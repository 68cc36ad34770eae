// Small pictures thrown from a node by a recipe, in the world or under a canvas. Plays whenever it is enabled.
#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"

namespace engine {

// One value, or a range that each particle draws from.
struct Between {
  constexpr Between(float value) : min(value), max(value) {}
  constexpr Between(float low, float high) : min(low), max(high) {}
  constexpr Between operator*(float factor) const { return {min * factor, max * factor}; }

  float min;
  float max;
};

// Lengths are in the node's units, times in seconds, angles in degrees.
struct ParticleRecipe {
  // Each particle draws one picture and one colour. No picture means a soft dot.
  std::vector<Picture> pictures;
  std::vector<Color> colors;
  Blend blend = Blend::Normal;

  // So many at the start of each round, then `rate` a second until the round ends.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  float delay = 0;

  Between lifetime = 1;
  Between speed = 1;
  // The picture's width.
  Between size = 1;
  Between angle = 0;
  // Degrees a second.
  Between spin = 0;

  // Particles leave within `spread` of `direction`: 180 is all round. `flat` keeps them in the node's xy plane.
  Vec3 direction = kUp;
  float spread = 180;
  bool flat = true;
  // They start anywhere in a box of this size, and then `radius` along their way.
  Vec3 area{0};
  Between radius = 0;
  Vec3 gravity{0};
  // How fast speed dies away, per second.
  float drag = 0;

  // The size at the end of life, as a share of that at its start.
  float endSize = 1;
  // Shares of the lifetime.
  float growIn = 0;
  float fadeIn = 0;
  float fadeOut = 0.3f;
  // Turns a second about the particle's own long axis, as confetti does.
  float flutter = 0;

  // Particles stay behind when the node moves.
  bool worldSpace = false;
  bool playOnEnable = true;
  // Destroys the node once the last particle has gone.
  bool destroyWhenDone = false;
};

class ParticleSystem : public Drawable {
 public:
  // So that `node.Add<ParticleSystem>({.burst = 12})` reads well.
  using Parts = ParticleRecipe;
  explicit ParticleSystem(ParticleRecipe from = {}) : recipe(std::move(from)) {}

  // Changes apply to the particles still to come.
  ParticleRecipe recipe;
  Color color = kWhite;

  // From the start; particles in the air stay.
  void Play();
  // No new particles; those in the air live on.
  void Stop();
  void Clear() { _particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Picture picture;
    Color color;
    Vec3 position;
    Vec3 velocity;
    Vec3 gravity;
    float size;
    float angle;
    float spin;
    float phase;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void StepEmission(float seconds);
  float Pick(Between range);
  Vec3 PickDirection();

  std::vector<Particle> _particles;
  // Its own, so that decoration never shifts the game's draws.
  std::minstd_rand _random;
  float _time = 0;
  float _owed = 0;
  bool _emitting = false;
  bool _burstDue = false;
  bool _played = false;
};

}  // namespace engine
