// What the screens share that stand in for a map panel and bring it back afterwards.
#pragma once

#include "core/prelude.hpp"

namespace game {

class MapStandIn {
 public:
  // Which map panel to bring back.
  bool reenable_customize = false;
  bool reenable_upgrade = false;

  // Leaves bringing it back to the screen that opens next.
  void HandOverTo(MapStandIn& next);

 protected:
  // False when there was no panel to bring back, and the map's own buttons have returned instead.
  bool RestoreMapPanel();
};

// The base of the map's hearts and gems panels.
class MapRefillPanel : public Component, public MapStandIn {
 public:
  // One after another.
  Refs<Node> popIn;

  void Hide();

 protected:
  void ShowOverMap();
};

}  // namespace game
