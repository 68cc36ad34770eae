// When the reminder of the eye button is due: every few levels until it is first heeded, then a few more times.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace game {

struct EyeToggleTooltipData {
  static constexpr int kNoLimit = -1;

  int minTasksRequired = 6;
  int totalMaxPressCount = kNoLimit;
  std::vector<int> forcedLevelCooldown;
  std::vector<int> levelCooldown;
};
BOOST_DESCRIBE_STRUCT(EyeToggleTooltipData, (),
                      (minTasksRequired, totalMaxPressCount, forcedLevelCooldown, levelCooldown))

struct EyeToggleTooltipSaveData {
  int forcedPressedCount = 0;
  int totalPressCount = 0;
  int lastReminderOnLvl = 0;
  int currentReminderCount = 0;
};
BOOST_DESCRIBE_STRUCT(EyeToggleTooltipSaveData, (),
                      (forcedPressedCount, totalPressCount, lastReminderOnLvl, currentReminderCount))

struct EyeToggleSchedule {
  EyeToggleTooltipData data;
  EyeToggleTooltipSaveData saveData;

  bool IsPressLimitReached() const;
  bool IsInForcedPhase() const;
  bool WereAllShown() const;
  bool IsDue(int level) const;
};

}  // namespace game
