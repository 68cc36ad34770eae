// The offer machine as the rest of the game sees it.
#pragma once

#include "core/prelude.hpp"
#include "perks/catalogue/perk_slot.hpp"

namespace game {

class IPerksCore {
 public:
  virtual ~IPerksCore() = default;

  Event<> PerkSelected;

  virtual int VIPPerksCount() const = 0;
  virtual void DidSelectInspectPerk() = 0;
  // A test perk other than `PERK_UNKNOWN` lifts every exclusion and is forced onto the card at `set_test_index`.
  virtual PerkSlots GetRandomSlots(PERKS test_perk, int set_test_index) = 0;
  // Whether the player may still take a VIP card.
  virtual bool CanUsePerk(PERKS perk_type) const = 0;
  virtual void DidCompleteLevel() = 0;
  virtual void SetSlotSelected(PERKS type) = 0;
  virtual void DidCompleteStage() = 0;
  virtual void DidSelectQuestionmarkPerk() = 0;
};

}  // namespace game
