// What the game has reported, in forms that are easy to compare.
#pragma once

#include <fmt/format.h>

#include "driver/game_driver.hpp"

namespace driver {

// The texts sent through the error channel, each with its time stamp.
inline std::vector<std::string> ReportedErrors(GameDriver& game) {
  std::vector<std::string> errors;
  for (const AnalyticsEvent& event : game.Analytics("custom_error")) errors.push_back(event.texts.at(0));
  return errors;
}

// "name level tag [ints] [texts]" for each event whose name starts with one of the prefixes.
inline std::vector<std::string> EventLines(GameDriver& game, const std::vector<std::string>& prefixes) {
  std::vector<std::string> lines;
  for (const AnalyticsEvent& event : game.Analytics()) {
    if (std::ranges::none_of(prefixes, [&](const auto& prefix) { return event.name.starts_with(prefix); })) continue;
    lines.push_back(fmt::format("{} {} {}[{}] [{}]", event.name, event.level, event.tag.empty() ? "" : event.tag + " ",
                                fmt::join(event.ints, ","), fmt::join(event.texts, "|")));
  }
  return lines;
}

}  // namespace driver
