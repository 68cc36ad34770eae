// A stateless command that a perk runs at one moment of the level.
#pragma once

#include <functional>

#include "core/prelude.hpp"

namespace game {

// Only the usable effects call `onSuccess`, which may be empty.
using PerkAction = std::function<void(int value, const Action& onSuccess)>;
// Runs `proceed` when the effect may run now.
using PerkCheck = std::function<void(const Action& proceed)>;

class IPerkEffect {
 public:
  virtual ~IPerkEffect() = default;

  virtual PerkAction GetEffect() const = 0;
  virtual PerkCheck IsValid() const = 0;
};

}  // namespace game
