// The end-level sequence's own copy of the booster bar, out of whose backpack the rewards fly.
#pragma once

#include "core/prelude.hpp"
#include "perks/boosters/booster_type.hpp"
#include "perks/perks.hpp"
#include "ui/frame/screen_points.hpp"

namespace engine {
class ClipPlayer;
}

namespace game {

class Receiver;
struct LevelRewards;

class EndLevelFooter final : public Component {
 public:
  struct BoosterPart {
    BoosterType type;
    PERKS perk;
    PointTag point;
    Ref<Receiver> counter;
  };
  struct Parts {
    Ref<ScreenPoints> points;
    Ref<CanvasGroup> group;
    Ref<Node> backpack;
    Ref<ClipPlayer> backpackAnimation;
    std::vector<BoosterPart> boosters;
  };
  explicit EndLevelFooter(Parts parts) : _parts(std::move(parts)) {}

  // Shows what the player has unlocked, if anything. A full set spreads out to the lower screen points.
  void Show(const LevelRewards& rewards);
  void FinishMoving() { tween::Complete(this); }
  void Hide();

  bool AreAllElementsUnlocked() const;
  // Null for a booster that is still locked, and for any other perk.
  Ref<Receiver> CounterOf(PERKS perk) const;

  Vec3 BackpackPosition() const { return _parts.backpack->position(); }
  void OpenBackpack();
  void PunchBackpack();
  void CloseBackpack();

 private:
  Parts _parts;
};

// The node at that point, which must be listed.
Node& PointAt(const ScreenPoints& points, PointTag tag);

}  // namespace game
