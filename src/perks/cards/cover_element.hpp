// The back of the gamble card, which spins ever faster until the card shows.
#pragma once

#include "core/prelude.hpp"

namespace game {

class CoverElement final : public Component {
 public:
  static constexpr float animationDuration = 1.4f;

  struct Parts {
    Ref<PointerTarget> trigger;
    // What spins.
    Ref<Node> t_object;
    // The stars and the skulls.
    Refs<ParticleSystem> particles;
  };
  explicit CoverElement(Parts parts) : _parts(std::move(parts)) {}

  void SetTrigger(bool on);
  void ShowParticles(bool shown);
  // Ends once the spin has.
  Routine Reveal();

 private:
  Parts _parts;
};

// Makes the question mark breathe, and turns its own node behind it.
class PerkQuestionParticles final : public Component {
 public:
  explicit PerkQuestionParticles(Ref<Node> question) : _question_obj(question) {}

 private:
  void OnStart() override;

  Ref<Node> _question_obj;
};

}  // namespace game
