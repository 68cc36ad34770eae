/*
 * Writes an error to stderr and, once analytics has started, also sends it as an event whose text
 * begins with a timestamp.
 */
#include "core/logger.hpp"

#include <fmt/format.h>

#include "core/game.hpp"
#include "core/time/time_model.hpp"
#include "core/time/timer.hpp"
#include "engine/scene/errors.hpp"
#include "kit/pellora.hpp"

namespace game {

void Logger::Error(std::string_view text) {
  engine::WriteErrorLine(text);
  LogToPellora(kErrorEvent, text);
}

void Logger::LogToPellora(std::string_view key, std::string_view text) {
  if (!kit::Pellora::isStarted()) return;
  // Testing IsInstanceAlive first keeps a mere log call from creating the root through Instance.
  const bool hasClock = Game::IsInstanceAlive() && Game::Instance()->HasClock();
  const std::int64_t time = hasClock ? Game::Instance()->TimeModel().UnixTime() : Timer::CurrentTime();
  kit::Pellora::trackEvent(key, {}, {fmt::format("[{}] {}", time, text)});
}

}  // namespace game
