// The little shop front that closes over the screen: the scenery of the curtain and of the loading screen.
#pragma once

#include "core/prelude.hpp"

namespace game {

// The doors slide by their horizontal pivots, the roof and the logo by their vertical ones.
struct ShopFront {
  Ref<Node> rightDoor;
  Ref<Node> leftDoor;
  Ref<Node> roof;
  Ref<Node> logo;
  Ref<Node> openSign;
  Ref<Node> rayblock;

  // Returns the last tween, which ends when the screen is covered.
  Tween Close() const;
  void KillTweens() const;
};

ShopFront BuildShopFront(Node& canvas, bool closed);

}  // namespace game
