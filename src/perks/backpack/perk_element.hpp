// One row of the open backpack.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PerkElement final : public Component {
 public:
  // Carries the button's `Btn_Controller`; shown only while the perk has uses left.
  Ref<Node> _btn_Use;

  void Execute();
};

}  // namespace game
