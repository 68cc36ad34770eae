// The end-level sequence's own copy of the booster bar, out of whose backpack the rewards fly.
#pragma once

#include "economy/level_end/capsule_flier_points.hpp"

namespace engine {
class ClipPlayer;
}

namespace game {

struct LevelRewards;

class EndLevelFooter final : public Component {
 public:
  struct Parts {
    Ref<ScreenPoints> screenPoints;
    Ref<CanvasGroup> group;
    Ref<Node> footer_backpack;
    Ref<ClipPlayer> backpack_animation;
    std::vector<CapsuleFlierPoints> boosters;
  };
  explicit EndLevelFooter(Parts parts) : _parts(std::move(parts)) {}

  // Shows what the player has unlocked, if anything. A full set spreads out to the lower screen points.
  void Show(const LevelRewards& rewards);
  void FinishMoving() { tween::Complete(this); }
  void Hide();

  bool AreAllElementsUnlocked() const;
  static bool IsLockedBooster(PERKS perk);
  // The booster's own part while the parts have not spread out; otherwise `defaultPos`.
  Ref<Node> GetElementTransformPostion(PERKS type, Ref<Node> defaultPos) const;

  Vec3 BackpackPosition() const { return _parts.footer_backpack->position(); }
  void OpenBackpack();
  void PunchBackpack();
  void CloseBackpack();

 private:
  Parts _parts;
};

}  // namespace game
