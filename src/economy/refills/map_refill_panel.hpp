// What the map's two refill panels share: each stands in for a map panel and brings it back afterwards.
#pragma once

#include <utility>

#include "core/prelude.hpp"

namespace game {

class MapRefillPanel : public Component {
 public:
  // One after another.
  Refs<Node> popIn;
  // Which map panel to bring back.
  bool reenable_customize = false;
  bool reenable_upgrade = false;

  // Leaves bringing it back to the panel that opens next.
  template <class Next>
  void HandOverTo(Next& next) {
    next.reenable_customize = std::exchange(reenable_customize, false);
    next.reenable_upgrade = std::exchange(reenable_upgrade, false);
  }

 protected:
  void ShowOverMap();
  void HideAndRestoreMap();
};

}  // namespace game
