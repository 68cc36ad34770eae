// What a won level pays, as plain rules, and the record of it that the end-level sequence presents.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "economy/progression/progression_step.hpp"
#include "perks/perks.hpp"

namespace game {

class PerkCapsule;

using Backpack = std::vector<std::shared_ptr<PerkCapsule>>;

// The level just played. The profile has moved on by the time it is paid, perhaps into master mode.
struct WonLevel {
  // From 1.
  int number = 1;
  bool isMaster = false;
  // The matching tutorial, whose celebration is a short one.
  bool isTutorial = false;
};

// Where one of the sequence's counters stands before the backpack's fliers reach it.
struct EndLevelSequenceInitialData {
  PERKS _perk = PERKS::PERK_UNKNOWN;
  int _value = 0;
};

struct LevelRewards {
  WonLevel level;
  // Coins, gems, life, undo, shuffle and erase.
  std::vector<EndLevelSequenceInitialData> initial_data;
  int masterBonus = 0;
  Backpack perksCopy;
  ProgressionStep progression;

  // 0 for a counter that is not listed.
  int StartValue(PERKS counter) const;
  // Adds the gains to the stored session record.
  void AddToSession() const;
};

// Levels past the table's end get its last entry; master levels and an empty table give none.
int LevelGems(const WonLevel& level, std::span<const int> table);
bool IsMultiplier(PERKS type);
// The capsule's amount; for coins and gems, times the backpack's first multiplier of each kind.
int PerkRewardAmount(const PerkCapsule& capsule, const Backpack& backpack);
bool Holds(const Backpack& backpack, PERKS type);

}  // namespace game
