/*
 * Works out what a won level pays: gems from a table, perk amounts after multipliers, and the
 * running totals of the session. PerkRewardAmount is where multipliers are applied, and both the
 * session totals and the fliers call it, so the two work from the same amount for a perk.
 */
#include "economy/level_end/level_rewards.hpp"

#include "economy/level_end/session_record.hpp"
#include "economy/wallet/saturate.hpp"
#include "perks/effects/perk_capsule.hpp"

namespace game {
namespace {

const PerkCapsule* First(const Backpack& backpack, PERKS type) {
  const auto found = std::ranges::find_if(
      backpack, [type](const auto& capsule) { return capsule && capsule->slot->getPerkType() == type; });
  return found == backpack.end() ? nullptr : found->get();
}

// The general multiplier and the resource's own one stack, but only the first capsule of each kind
// counts: 10 coins with multipliers of 2 and 3 become 60.
int Multiplied(int amount, const Backpack& backpack, PERKS ownMultiplier) {
  for (const PERKS type : {PERKS::PERK_REWARDS_MULTIPLY, ownMultiplier}) {
    if (const PerkCapsule* multiplier = First(backpack, type)) {
      amount = SaturatedProduct(amount, multiplier->slot->getValue());
    }
  }
  return amount;
}

}  // namespace

// A counter that is not listed starts at 0.
int LevelRewards::StartValue(PERKS counter) const {
  const auto found = std::ranges::find(initial_data, counter, &EndLevelSequenceInitialData::_perk);
  return found == initial_data.end() ? 0 : found->_value;
}

void LevelRewards::AddToSession() const {
  SessionRecord record = SessionRecord::Load().value_or(SessionRecord{});
  const auto gain = [](int& total, int amount) { total = SaturatedSum(total, amount); };
  gain(record._sessionCoins, SaturatedSum(StartValue(PERKS::PERK_COINS), masterBonus));
  gain(record._sessionGems, StartValue(PERKS::PERK_GEMS));
  for (const auto& capsule : perksCopy) {
    const PERKS type = capsule->slot->getPerkType();
    const int amount = PerkRewardAmount(*capsule, perksCopy);
    if (type == PERKS::PERK_LIFE) gain(record._sessionHearts, amount);
    if (type == PERKS::PERK_COINS) gain(record._sessionCoins, amount);
    if (type == PERKS::PERK_GEMS && !level.isMaster) gain(record._sessionGems, amount);
  }
  record.Save();
}

int LevelGems(const WonLevel& level, std::span<const int> table) {
  if (level.isMaster || table.empty()) return 0;
  // Level 1 reads the first entry, and levels past the end keep the last one: with three entries,
  // level 7 gives index clamp(6, 0, 2) = 2.
  return table[std::clamp(level.number - 1, 0, static_cast<int>(table.size()) - 1)];
}

bool IsMultiplier(PERKS type) {
  return type == PERKS::PERK_REWARDS_MULTIPLY || type == PERKS::PERK_REWARDS_MULTIPLY_COINS ||
         type == PERKS::PERK_REWARDS_MULTIPLY_GEMS;
}

int PerkRewardAmount(const PerkCapsule& capsule, const Backpack& backpack) {
  switch (capsule.slot->getPerkType()) {
    case PERKS::PERK_COINS:
      return Multiplied(capsule.parameter, backpack, PERKS::PERK_REWARDS_MULTIPLY_COINS);
    case PERKS::PERK_GEMS:
      return Multiplied(capsule.parameter, backpack, PERKS::PERK_REWARDS_MULTIPLY_GEMS);
    // Lives, boosters and the multipliers themselves are not multiplied.
    default:
      return capsule.parameter;
  }
}

bool Holds(const Backpack& backpack, PERKS type) { return First(backpack, type) != nullptr; }

}  // namespace game
