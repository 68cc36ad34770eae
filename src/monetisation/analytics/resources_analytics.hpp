// Reports every change of the wallet while it is enabled. The game root carries the only one.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ResourcesAnalytics final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
