/*
 * Keeps each reported key in a set, so that only a key's first problem is logged, even when a
 * later one differs.
 */
#include "core/config/remote_json.hpp"

#include <fmt/format.h>
#include <set>

#include "core/logger.hpp"
#include "core/prelude.hpp"

namespace game {
namespace {

Global<std::set<std::string>> reportedKeys;

}  // namespace

void ReportDamagedRemote(std::string_view key, std::string_view problem) {
  if (!reportedKeys->emplace(key).second) return;
  Logger::Error(fmt::format("Remote \"{}\" is damaged and its built-in value is used: {}", key, problem));
}

}  // namespace game
