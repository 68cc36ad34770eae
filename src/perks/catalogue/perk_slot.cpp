/*
 * Works out what one card is worth and how it reads. The value is drawn once, on first need, and
 * remembered; rarity and texts build on it, so asking for one of them may do the draw. The row's
 * data is shared and constant, while the pick count and the remembered value belong to this
 * object.
 */
#include "perks/catalogue/perk_slot.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "engine/scene/random.hpp"
#include "perks/catalogue/perk_table.hpp"

namespace game {
namespace {

using enum PERKS;
namespace rng = engine::rng;

constexpr int kFirstNegativeId = 300;
constexpr int kLastNegativeId = 349;
constexpr int kValueOfEmptyRow = 1;

// Relies on the enum order: all types from undo to erase count as boosters.
bool IsBoosterPerk(PERKS type) { return type >= PERK_BOOSTER_UNDO && type <= PERK_BOOSTER_ERASE; }

// Whole factors only: 0.5 halves, 1.5 changes nothing and 2.5 doubles.
int Gambled(int value, float multiplier) {
  // Zero or less leaves the value alone, which also keeps the step below from dividing by zero.
  if (multiplier <= 0) return value;
  // Below 1 the inverse is cut to a whole divisor: 0.4 gives 2.5, then 2, so 10 becomes 5.
  const double result =
      multiplier < 1 ? value / double{std::trunc(1 / multiplier)} : value * double{std::trunc(multiplier)};
  constexpr double kLimit = std::numeric_limits<int>::max();
  // A large product is held within int, since converting a double that is out of range is
  // undefined.
  return static_cast<int>(std::clamp(result, -kLimit, kLimit));
}

}  // namespace

PerkSlot::PerkSlot(std::shared_ptr<const PerkSlotsData> row) : PerkSlot(std::move(row), Card{}) {}

PerkSlot::PerkSlot(std::shared_ptr<const PerkSlotsData> row, const Card& card)
    : data(std::move(row)), slotIndex(card.slotIndex), _isGamble(card.isGamble), _value(card.value) {}

int PerkSlot::getId() const { return data->id; }

int PerkSlot::getValue() const {
  // A value given with the card, or lowered by use, is returned as it stands, with no draw and no
  // multiplier.
  if (_value) return *_value;
  int value = data->values.empty() ? kValueOfEmptyRow : data->values[rng::Index(data->values)];
  // Only the gamble card is multiplied: a drawn 10 with a factor of 2 is remembered as 20.
  if (const auto& multipliers = data->gamble_slot_multiply; _isGamble && !multipliers.empty()) {
    value = Gambled(value, multipliers[rng::Index(multipliers)]);
  }
  _value = value;
  return value;
}

PERK_RARITY PerkSlot::getPerkRarity() const {
  // VIP and negative are settled by id alone, so neither draws a value.
  if (isVipPerk()) return PERK_RARITY::RARITY_VIP;
  if (getId() >= kFirstNegativeId && getId() <= kLastNegativeId) return PERK_RARITY::RARITY_NEGATIVE;
  const int base = data->values.empty() ? 0 : data->values.front();
  // Whole division by the first listed value: with 10 first, 19 gives 1 and is normal, 20 gives 2
  // and is top.
  return base > 0 && getValue() / base > 1 ? PERK_RARITY::RARITY_TOP : PERK_RARITY::RARITY_NORMAL;
}

bool PerkSlot::isVipPerk() const {
  const PERKS type = getPerkType();
  return type == PERK_REWARDS_MULTIPLY || type == PERK_LIFE_ON_LOOSE || type == PERK_EXTRA_BELT_SLOT_LEVEL;
}

void PerkSlot::iWasUsed() {
  // Reading through `getValue` draws a value first if there is none yet. Other perks keep theirs.
  if (IsBoosterPerk(getPerkType())) _value = getValue() - 1;
}

int PerkSlot::getChance(int index) const {
  // A position without an entry has a chance of 0.
  return index >= 0 && index < std::ssize(data->slot_chances) ? data->slot_chances[index] : 0;
}

// The count is this object's own, so a pick must be marked on the table's row to limit later
// offers.
bool PerkSlot::canAppearInSlots() const { return selectedCount < data->select_max; }

std::string PerkSlot::getRarityName() const {
  switch (getPerkRarity()) {
    case PERK_RARITY::RARITY_TOP:
      return "TOP";
    case PERK_RARITY::RARITY_VIP:
      return "VIP";
    default:
      return "";
  }
}

std::string PerkSlot::getDescriptionValue() const {
  switch (getPerkType()) {
    case PERK_BOOSTER_UNDO:
    case PERK_BOOSTER_SHUFFLE:
    case PERK_BOOSTER_ERASE:
      // A used-up booster shows a plain 0; otherwise it shares the plus form below.
      if (getValue() == 0) return "0";
      [[fallthrough]];
    case PERK_GEMS:
    case PERK_COINS:
    case PERK_LIFE:
    case PERK_LIFE_ON_LOOSE:
    case PERK_EXTRA_BELT_SLOT_STAGE:
    case PERK_EXTRA_BELT_SLOT_LEVEL:
    case PERK_X2_GEMS_IN_NEXT_STAGE:
    case PERK_COINS_IN_NEXT_STAGE:
      return fmt::format("+{}", getValue());
    case PERK_REWARDS_MULTIPLY:
    case PERK_REWARDS_MULTIPLY_COINS:
    case PERK_REWARDS_MULTIPLY_GEMS:
      return fmt::format("X{}", getValue());
    case PERK_DISCOUNT_BOOSTER:
    case PERK_DISCOUNT_LIFE:
      return fmt::format("-{}%", getValue());
    default:
      return "";
  }
}

std::string PerkSlot::getDesciptionLong() const {
  // Empty for perks that are not counted; their texts below do not use it.
  const std::string word = getPerkCurrencyName(getPerkType(), getValue());
  switch (getPerkType()) {
    case PERK_GEMS:
    case PERK_COINS:
    case PERK_LIFE:
      return word + "\n ";
    case PERK_REWARDS_MULTIPLY:
      return "BACKPACK CURRENCY MULTIPLY\n ";
    case PERK_LIFE_ON_LOOSE:
      return "KEEP LIFE ON LEVEL FAIL\n ";
    case PERK_REWARDS_MULTIPLY_COINS:
      return "BACKPACK COINS MULTIPLY\n ";
    case PERK_REWARDS_MULTIPLY_GEMS:
      return "BACKPACK GEMS MULTIPLY\n ";
    case PERK_BOOSTER_UNDO:
      return "UNDO\n" + word + "\n ";
    case PERK_BOOSTER_SHUFFLE:
      return "SHUFFLE\n" + word + "\n ";
    case PERK_BOOSTER_ERASE:
      return "ERASE\n" + word + "\n ";
    case PERK_EXTRA_BELT_SLOT_STAGE:
      return "EXTRA SLOT IN NEXT STAGE ";
    case PERK_EXTRA_BELT_SLOT_LEVEL:
      return "EXTRA SLOT IN LEVEL\n";
    case PERK_DISCOUNT_BOOSTER:
      return "BOOSTERS DISCOUNT\n ";
    case PERK_DISCOUNT_LIFE:
      return "REVIVE DISCOUNT\n ";
    case PERK_X2_GEMS_IN_NEXT_STAGE:
    case PERK_COINS_IN_NEXT_STAGE:
      return word + " IN PUZZLE\n ";
    case PERK_LOSE_FREEZE_BOOSTERS:
      return "FREEZE BOOSTERS";
    case PERK_LOSE_STAGE_NEXT_HARD:
      return "NEXT STAGE HARD";
    case PERK_LOSE_FREEZE_BELT_SLOT:
      return "BLOCK BELT SLOT";
    case PERK_LOSE_FREEZE_BACKPACK:
      return "LOCK BACKPACK";
    case PERK_LOSE_PERKS_SKIP:
      return "SKIP PERKS NEXT TIME";
    case PERK_LOSE_NOTHING:
      return "NOTHING, BETTER LUCK NEXT TIME";
    default:
      return "";
  }
}

std::string PerkSlot::getPerkCurrencyName(PERKS type, int value) {
  // Only exactly 1 is singular, so 0 gives BOOSTERS.
  const auto counted = [value](const std::string& word) { return value == 1 ? word : word + "S"; };
  if (type == PERK_GEMS || type == PERK_X2_GEMS_IN_NEXT_STAGE) return counted("GEM");
  if (type == PERK_COINS || type == PERK_COINS_IN_NEXT_STAGE) return counted("COIN");
  if (type == PERK_LIFE) return counted("LIFE");
  return IsBoosterPerk(type) ? counted("BOOSTER") : "";
}

}  // namespace game
