/*
 * Weighs the levels passed since the last reminder against a cooldown list: the forced list,
 * stepped by heeded presses, until it runs out, then the plain list, stepped by reminders shown.
 */
#include "tutorial/tooltips/eye_toggle_schedule.hpp"

#include <algorithm>

namespace game {
namespace {

int Entry(const std::vector<int>& list, int index) {
  return list.empty() ? 0 : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

bool EyeToggleSchedule::IsPressLimitReached() const {
  return data.totalMaxPressCount != EyeToggleTooltipData::kNoLimit &&
         saveData.totalPressCount >= data.totalMaxPressCount;
}

bool EyeToggleSchedule::IsInForcedPhase() const {
  return saveData.forcedPressedCount < std::ssize(data.forcedLevelCooldown);
}

bool EyeToggleSchedule::WereAllShown() const {
  return !IsInForcedPhase() && saveData.currentReminderCount >= std::ssize(data.levelCooldown);
}

bool EyeToggleSchedule::IsDue(int level) const {
  if (WereAllShown()) return false;
  const int levelsSince = level - saveData.lastReminderOnLvl;
  if (!IsInForcedPhase()) return levelsSince >= Entry(data.levelCooldown, saveData.currentReminderCount);
  const bool isFirst = saveData.currentReminderCount == 0 && saveData.forcedPressedCount == 0;
  // The very first reminder has no earlier one to count from, so its wait is 0. One last shown on
  // level 12 with an entry of 3 is due again from level 15.
  return levelsSince >= (isFirst ? 0 : Entry(data.forcedLevelCooldown, saveData.forcedPressedCount));
}

}  // namespace game
