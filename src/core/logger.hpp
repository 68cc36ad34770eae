// The game's one log. Only errors go anywhere: to the analytics, stamped with the game clock, and to stderr.
#pragma once

#include <string_view>

namespace game::Logger {

inline constexpr char kErrorEvent[] = "custom_error";

inline void Log(std::string_view /*text*/) {}
inline void Warning(std::string_view /*text*/) {}
void Error(std::string_view text);
void LogToPellora(std::string_view key, std::string_view text);

}  // namespace game::Logger
