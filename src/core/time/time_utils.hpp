// Countdown texts.
#pragma once

#include <cstdint>
#include <string>

namespace game::TimeUtils {

inline constexpr int SecondsInMinute = 60;
inline constexpr int SecondsInHour = 3600;
inline constexpr int SecondsInDay = 86400;

// "01:02:03", or whole days ("2d") from a day up.
std::string GetTimeString(std::int64_t timeSeconds);

}  // namespace game::TimeUtils
