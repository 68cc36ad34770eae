// The form in which a pattern's header carries its date.
#pragma once

#include <chrono>
#include <cstdint>
#include <fmt/format.h>
#include <string>

namespace game {

// YYYY-MM-DD, in UTC.
inline std::string ShortDate(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const year_month_day date(floor<days>(sys_seconds(seconds(unixSeconds))));
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

}  // namespace game
