// Fills the open backpack's rows, and closes it on a touch outside.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PerkElement;

class PerksController final : public Component {
 public:
  static inline Event<> OnPerkUsed;

  Refs<PerkElement> perks;
};

}  // namespace game
