// The base of the commands that a perk definition can carry, and what they share.
#pragma once

#include "perks/effects/i_perk_effect.hpp"

namespace game {

// Does nothing, and may always do so.
class Perk_Effect : public IPerkEffect {
 public:
  PerkAction GetEffect() const override;
  PerkCheck IsValid() const override;
};

void RunIfSet(const Action& step);

// The background turns sombre while a handicap holds.
inline constexpr float kBackgroundReturnsAfter = 0.2f;
void ShowHandicap();
// After the last stage the level ends on the background that it has.
void ShowHandicapEnded(float delay = kBackgroundReturnsAfter);

}  // namespace game
