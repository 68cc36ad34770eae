// The magnifying glass that sweeps over a covered card and shows what lies under the cover.
#pragma once

#include "core/prelude.hpp"

namespace game {

class InspectVisualEffect final : public Component {
 public:
  static void StopEffect_Static();
};

}  // namespace game
