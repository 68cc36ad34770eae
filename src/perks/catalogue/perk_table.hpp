// The remote records that the perk offer is drawn from.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace game {

struct PerkSlotsData {
  int id = 0;
  // In percent, by card position.
  std::vector<int> slot_chances;
  int select_max = 0;
  int copy_max = 0;
  std::vector<int> values;
  std::vector<int> ban_stage;
  // The ids that an offered card of this row bars for the rest of the level.
  std::vector<int> dependant;
  std::vector<float> gamble_slot_multiply;
  std::vector<int> level;
};
BOOST_DESCRIBE_STRUCT(PerkSlotsData, (),
                      (id, slot_chances, select_max, copy_max, values, ban_stage, dependant, gamble_slot_multiply,
                       level))

struct PerksMachineData {
  std::vector<PerkSlotsData> slots_data;
};
BOOST_DESCRIBE_STRUCT(PerksMachineData, (), (slots_data))

// What the player's first gamble cards turn out to be, as [id, value] pairs.
struct PremadeQuestionmarkPerks {
  std::vector<std::vector<int>> perks;
};
BOOST_DESCRIBE_STRUCT(PremadeQuestionmarkPerks, (), (perks))

struct PremadePerk {
  int ID = 0;
  int value = 0;
};
BOOST_DESCRIBE_STRUCT(PremadePerk, (), (ID, value))

struct PremadeStagePerks {
  std::vector<PremadePerk> perks;
};
BOOST_DESCRIBE_STRUCT(PremadeStagePerks, (), (perks))

struct PremadeLevelPerks {
  int lvlIndex = 0;
  std::vector<PremadeStagePerks> stages;
};
BOOST_DESCRIBE_STRUCT(PremadeLevelPerks, (), (lvlIndex, stages))

struct PremadePerks {
  std::vector<PremadeLevelPerks> levels;
};
BOOST_DESCRIBE_STRUCT(PremadePerks, (), (levels))

}  // namespace game
