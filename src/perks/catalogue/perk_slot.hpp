// One perk card, or one row of the table with its pick count. Shared by identity: a copy would draw its value anew.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "perks/perks.hpp"

namespace game {

struct PerkSlotsData;

class PerkSlot {
 public:
  struct Card {
    int slotIndex = 0;
    bool isGamble = false;
    // Drawn from the row when absent.
    std::optional<int> value;
  };

  explicit PerkSlot(std::shared_ptr<const PerkSlotsData> row);
  PerkSlot(std::shared_ptr<const PerkSlotsData> row, const Card& card);
  PerkSlot(const PerkSlot&) = delete;
  PerkSlot& operator=(const PerkSlot&) = delete;

  const std::shared_ptr<const PerkSlotsData> data;
  const int slotIndex;
  int selectedCount = 0;

  int getId() const;
  PERKS getPerkType() const { return static_cast<PERKS>(getId()); }
  // Drawn on the first call.
  int getValue() const;
  PERK_RARITY getPerkRarity() const;
  bool isVipPerk() const;
  bool isGambleSlot() const { return _isGamble; }
  // One use of a booster perk has been spent from the backpack.
  void iWasUsed();

  int getChance(int index) const;
  bool canAppearInSlots() const;
  void setWasSelected() { ++selectedCount; }

  std::string getRarityName() const;
  std::string getDescriptionValue() const;
  std::string getDesciptionLong() const;
  std::string getDesciptionShort() const { return getDesciptionLong(); }
  static std::string getPerkCurrencyName(PERKS type, int value);

 private:
  bool _isGamble;
  mutable std::optional<int> _value;
};

using PerkSlots = std::vector<std::shared_ptr<PerkSlot>>;

}  // namespace game
