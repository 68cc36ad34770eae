// Flies the offer's cards in from the left, and pulses them in turn while they wait.
#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace game {

class IPerkAnimationProvider {
 public:
  virtual ~IPerkAnimationProvider() = default;

  virtual void PlayAppearance() = 0;
  virtual void PlayDisappearance() = 0;
  virtual void StopPulses() = 0;
};

class PerksAnimationCard_Appear final : public Component, public IPerkAnimationProvider {
 public:
  // In position order. It is each one's first child that moves.
  explicit PerksAnimationCard_Appear(Refs<Node> targets) : _animationTargets(std::move(targets)) {}

  void PlayAppearance() override;
  void PlayDisappearance() override;
  void StopPulses() override;

 private:
  Routine FlyIn();
  void StartPulse(Node& card, int position);

  Refs<Node> _animationTargets;
  std::vector<Tween> _pulses;
};

}  // namespace game
