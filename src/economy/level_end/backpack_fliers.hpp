// Shows what the backpack's perks brought: each jumps out, waits for a tap and flies into its counter.
#pragma once

#include "core/prelude.hpp"
#include "economy/level_end/level_rewards.hpp"

namespace game {

class EndLevelFooter;
class FloatingUIObject;
class Receiver;
class ScreenPoints;

struct EndLevelCounters {
  Ref<Receiver> coins;
  // The master levels' bonus, in the place of the gems.
  Ref<Receiver> extraCoins;
  Ref<Receiver> gems;
  Ref<Receiver> heart;
};

// The fliers are its node's children.
class BackpackFliers final : public Component {
 public:
  struct Parts {
    Ref<ScreenPoints> points;
    Ref<EndLevelFooter> footer;
    EndLevelCounters counters;
    Ref<CanvasGroup> tapToClaim;
    // Carries a `FloatingUIObject`.
    Template flier;
  };
  explicit BackpackFliers(Parts parts) : _parts(std::move(parts)) {}

  // Ends at once when no perk has anything to show.
  Routine Present(Backpack backpack);

 private:
  struct CapsuleFlierLink {
    Ref<FloatingUIObject> flier;
    // None for a multiplier.
    Ref<Receiver> counter;
    int change = 0;
    Vec3 slot{0};
  };

  void OnDisable() override { node().DestroyChildren(); }
  Ref<Receiver> CounterOf(PERKS perk) const;
  bool CanDisplayUIFlier(const PerkCapsule& capsule) const;
  Vec3 SlotPosition(int index, int count) const;
  CapsuleFlierLink CreateFlier(const PerkCapsule& capsule, const Backpack& backpack);
  Routine SpawnBackpackContent();
  void JumpOut(const CapsuleFlierLink& link, float delay);
  Routine TapToClaim();
  void FlyHome(int index, float delay);
  void Land(CapsuleFlierLink& link, bool snapped);

  Parts _parts;
  std::vector<CapsuleFlierLink> _links;
};

}  // namespace game
