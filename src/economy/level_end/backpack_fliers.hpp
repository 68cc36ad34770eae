// Shows what the backpack's perks brought: each jumps out, waits for a tap and flies into its counter.
#pragma once

#include "economy/level_end/capsule_flier_points.hpp"
#include "economy/level_end/level_rewards.hpp"

namespace game {

class EndLevelFooter;
class FloatingUIObject;

// The fliers are its node's children.
class BackpackFliers final : public Component {
 public:
  struct Parts {
    Ref<ScreenPoints> screenPoints;
    Ref<EndLevelFooter> footer;
    // A perk without a row gets no flier.
    std::vector<CapsuleFlierPoints> table;
    Ref<CanvasGroup> tapToClaim;
    Template floatingUIObject;
  };
  explicit BackpackFliers(Parts parts) : _parts(std::move(parts)) {}

  // False when no perk has anything to show; the two steps are then left out.
  bool CreateFliers(const Backpack& backpack);
  Routine spawn_backpack_content();
  Routine tap_to_claim();

 private:
  struct CapsuleFlierLink {
    Ref<FloatingUIObject> _flier;
    CapsuleFlierPoints _row;
    int _change = 0;
    Vec3 _slot{0};
  };

  void OnDisable() override { node().DestroyChildren(); }
  static bool CanDisplayUIFlier(const PerkCapsule& capsule);
  Vec3 SlotPosition(int index, int count) const;
  Ref<FloatingUIObject> CreateFlier(const PerkCapsule& capsule, int change);
  void JumpOut(const CapsuleFlierLink& link, float delay);
  Vec3 Destination(const CapsuleFlierPoints& row) const;
  void FlyHome(CapsuleFlierLink& link, float delay);
  void Snap(CapsuleFlierLink& link);
  void Land(CapsuleFlierLink& link, bool snapped);

  Parts _parts;
  std::vector<CapsuleFlierLink> _links;
};

}  // namespace game
