/*
 * Runs the cover's spin as a coroutine and the question mark's idle motion as endless tweens.
 * `Reveal` turns elapsed time into an eased value from 0 to 1, and `SpinState` maps that value to
 * the rotation and the particle recipes. The recipes are stored before the first change and put
 * back when the coroutine's state goes away.
 */
#include "perks/cards/cover_element.hpp"

#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/pointer.hpp"

namespace game {
namespace {

// Five whole turns, so the cover ends facing as it began and the reset shows no jump.
constexpr float kSpinDegrees = 1800;

// Puts the particles and the cover back as they were, however the spin ends.
class SpinState {
 public:
  explicit SpinState(const CoverElement::Parts& parts) : _parts(parts) {
    for (const auto& system : parts.particles) _calm.push_back(system->recipe);
  }
  SpinState(const SpinState&) = delete;
  SpinState& operator=(const SpinState&) = delete;
  ~SpinState() {
    if (_parts.t_object) _parts.t_object->SetLocalRotation(kNoRotation);
    // The spin may be cut short while the scene is being torn down, hence the check of each
    // reference before it is written to.
    for (int i = 0; i < std::ssize(_calm); ++i) {
      if (const auto system = _parts.particles[i]) system->recipe = _calm[i];
    }
  }

  void Show(float frenzy) const {
    _parts.t_object->SetLocalEuler({0, kSpinDegrees * frenzy, 0});
    for (int i = 0; i < std::ssize(_calm); ++i) {
      ParticleRecipe& recipe = _parts.particles[i]->recipe;
      // Scales the stored rate, not the current one; otherwise the factor would pile up frame by
      // frame. The lifetime below is set outright instead, whatever the recipe had.
      recipe.rate = _calm[i].rate * Lerp(5.0f, 25.0f, frenzy);
      recipe.lifetime = Lerp(0.6f, 0.1f, frenzy);
      recipe.speed = _calm[i].speed * Lerp(5.0f, 20.0f, frenzy);
    }
  }

 private:
  CoverElement::Parts _parts;
  std::vector<ParticleRecipe> _calm;
};

}  // namespace

void CoverElement::SetTrigger(bool on) { _parts.trigger->SetEnabled(on); }

void CoverElement::ShowParticles(bool shown) {
  for (const auto& system : _parts.particles) system->node().SetActive(shown);
}

Routine CoverElement::Reveal() {
  const SpinState spin(_parts);
  for (float progress = 0; progress < 1;) {
    // The cap makes the last frame land on exactly 1. Halfway through, the cubic ease gives 0.125,
    // which is 225 of the 1800 degrees.
    progress = std::min(progress + clocks::Delta() / animationDuration, 1.0f);
    spin.Show(ease::InCubic(progress));
    co_await NextFrame();
  }
}

void PerkQuestionParticles::OnStart() {
  constexpr float kBreathTime = 1;
  constexpr float kTurnTime = 20;
  tween::Scale(*_question_obj, 1.1f, kBreathTime).Ease(ease::InOutSine).Loops(Tween::kForever, LoopStyle::Yoyo);
  tween::RotateBy(node(), {0, 0, 360}, kTurnTime).Ease(ease::Linear).Loops(Tween::kForever);
}

}  // namespace game
