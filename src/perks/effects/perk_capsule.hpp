// One chosen perk in the running level's backpack. Shared by identity: a copy would miscount its uses.
#pragma once

#include <memory>
#include <vector>

#include "perks/catalogue/perk_slot.hpp"
#include "perks/effects/base_perk.hpp"

namespace game {

class PerkCapsule {
 public:
  PerkCapsule(std::shared_ptr<const BasePerk> definition, std::shared_ptr<PerkSlot> card)
      : basePerk(std::move(definition)), slot(std::move(card)), parameter(slot->getValue()) {}
  PerkCapsule(const PerkCapsule&) = delete;
  PerkCapsule& operator=(const PerkCapsule&) = delete;

  std::shared_ptr<const BasePerk> basePerk;
  std::shared_ptr<PerkSlot> slot;
  // The card's value at the pick; for a usable perk, the uses left.
  int parameter;

  bool IsUsable() const { return basePerk && basePerk->eff_holder_OnUse; }
  // Its stage-complete effect has run.
  bool IsComplete() const { return _iscomplete; }
  void SetCompleted() { _iscomplete = true; }

 private:
  bool _iscomplete = false;
};

using PerkCapsules = std::vector<std::shared_ptr<PerkCapsule>>;

}  // namespace game
