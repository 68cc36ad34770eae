/*
 * Builds the version text and decides once per run whether the application was updated, by
 * comparing its version with the one saved earlier.
 */
#include "core/boot/game_version.hpp"

#include <fmt/format.h>

#include "core/data/v.hpp"
#include "core/prelude.hpp"
#include "core/text/string_extension.hpp"
#include "engine/services/services.hpp"
#include "kit/pellora.hpp"

namespace game::GameVersion {
namespace {

constexpr char VersionSeparator = '.';

Global<std::optional<bool>> versionChanged;

}  // namespace

std::string GetVersionString() {
  const std::string& version = services().application.version;
  const auto& runtime = kit::Pellora::remoteConfig().runtime;
  return runtime && runtime->segment != 0 ? fmt::format("{}.{}", version, runtime->segment) : version;
}

bool VersionChanged() {
  if (!*versionChanged) {
    // A first run saves the version but does not count as a change.
    const bool isFirstRun = !V::HasKey(A::CURRENT_VERSION);
    const bool changed = !isFirstRun && IsNewer(services().application.version, V::GetString(A::CURRENT_VERSION));
    if (isFirstRun || changed) V::Save(A::CURRENT_VERSION, GetVersionString());
    versionChanged = changed;
  }
  return **versionChanged;
}

bool IsNewer(std::string_view current, std::string_view stored) {
  const std::vector<int> now = StringExtension::StringToListOfInt(current, VersionSeparator, true);
  std::vector<int> before = StringExtension::StringToListOfInt(stored, VersionSeparator, true);
  before.resize(now.size());
  return before < now;
}

}  // namespace game::GameVersion
