// Shows a member the daily rewards that have just been paid.
#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "monetisation/vip/vip_settings.hpp"

namespace game {

class VIPClaimRewardsDialog final : public Component {
 public:
  static inline Global<bool> isActive;
};

}  // namespace game
