// The little shop front that closes over the screen: the scenery of the curtain and of the loading screen.
#pragma once

#include "core/prelude.hpp"

namespace game {

// The doors slide by their horizontal pivots, the roof and the logo by their vertical ones.
struct ShopFront {
  struct Pivots {
    float closed;
    float open;
  };
  static constexpr Pivots kRightDoorPivot{0, -1};
  static constexpr Pivots kLeftDoorPivot{1, 2};
  static constexpr Pivots kHangingPivot{1, 0};

  Ref<Node> rightDoor;
  Ref<Node> leftDoor;
  Ref<Node> roof;
  Ref<Node> logo;
  Ref<Node> openSign;
  // In the left door; the curtain shows its loading bar there.
  Ref<Node> letterSlot;
  Ref<Node> rayblock;

  // Each cancels the other, and returns the tween that ends last.
  Tween Close() const;
  Tween Open() const;
  void KillTweens() const;
};

ShopFront BuildShopFront(Node& canvas, bool closed);
// The game's name over a belt of three tiles.
Node& BuildLogo(Node& parent, const Vec2& anchor, Vec2 offset);

}  // namespace game
