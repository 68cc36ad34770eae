/*
 * Splits a count of seconds by integer division: 3723 gives 01:02:03 and 86399 gives 23:59:59,
 * while 172799 reads 1d because days round down.
 */
#include "core/time/time_utils.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game::TimeUtils {

std::string GetTimeString(std::int64_t timeSeconds) {
  if (timeSeconds >= SecondsInDay) return fmt::format("{}d", timeSeconds / SecondsInDay);
  const std::int64_t seconds = std::max<std::int64_t>(timeSeconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / SecondsInHour, seconds % SecondsInHour / SecondsInMinute,
                     seconds % SecondsInMinute);
}

}  // namespace game::TimeUtils
