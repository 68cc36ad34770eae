// The application's version, and whether this run is the first after an update.
#pragma once

#include <string>
#include <string_view>

namespace game::GameVersion {

// With the remote document's segment, when it has one, as a last number.
std::string GetVersionString();
// The same answer for the whole run.
bool VersionChanged();
// Number by number, over as many numbers as `current` has: any further one in `stored` is a segment.
bool IsNewer(std::string_view current, std::string_view stored);

}  // namespace game::GameVersion
