// Effects that play when their node is switched on.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Starts it over, whether or not it is on. A missing effect is skipped.
inline void ReplayEffect(Ref<Node> effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
}

// An inactive child to build an effect under.
inline Node& AddEffect(Node& parent, std::string name) {
  Node& effect = parent.AddChild(std::move(name));
  effect.SetActive(false);
  return effect;
}

}  // namespace game
