#include "tutorial/tooltips/eye_toggle_schedule.hpp"

#include <algorithm>

namespace game {
namespace {

int Entry(const std::vector<int>& list, int index) {
  return list.empty() ? 0 : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

bool EyeToggleSchedule::IsPressLimitReached() const {
  return data.totalMaxPressCount != EyeToggleTooltipData::kNoLimit && saved.totalPressCount >= data.totalMaxPressCount;
}

bool EyeToggleSchedule::IsInForcedPhase() const {
  return saved.forcedPressedCount < std::ssize(data.forcedLevelCooldown);
}

bool EyeToggleSchedule::WereAllShown() const {
  return !IsInForcedPhase() && saved.currentReminderCount >= std::ssize(data.levelCooldown);
}

bool EyeToggleSchedule::IsDue(int level) const {
  if (WereAllShown()) return false;
  const int levelsSince = level - saved.lastReminderOnLvl;
  if (!IsInForcedPhase()) return levelsSince >= Entry(data.levelCooldown, saved.currentReminderCount);
  const bool isFirst = saved.currentReminderCount == 0 && saved.forcedPressedCount == 0;
  return levelsSince >= (isFirst ? 0 : Entry(data.forcedLevelCooldown, saved.forcedPressedCount));
}

}  // namespace game
