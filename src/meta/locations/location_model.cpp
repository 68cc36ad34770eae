/*
 * Keeps the order of play in step with a configured list of ids without losing progress.
 */
#include "meta/locations/location_model.hpp"

#include <algorithm>

#include "core/text/string_extension.hpp"

namespace game {

namespace {

constexpr int kSetUp = 5;

}  // namespace

void Location_Model::Follow(const std::string& sequence) {
  const auto ids = StringExtension::ConvertStringToStringList(sequence, ',');
  if (location_first_time < kSetUp) {
    location_first_time = kSetUp;
    location_old_list = ids;
    location_current = ids.empty() ? "" : ids.front();
  } else if (location_string_last != sequence) {
    Reach(location_current);
    // Reached ids come first, then the new ones in sequence order. With a and b reached, the
    // sequence "c,a,d" gives a, b, c, d, so c follows b. A reached id stays even when the sequence
    // drops it.
    location_old_list = location_progress;
    for (const std::string& id : ids) {
      if (!HasReached(id)) location_old_list.push_back(id);
    }
  }
  location_string_last = sequence;
  Reach(location_current);
}

bool Location_Model::HasReached(std::string_view id) const {
  return std::ranges::find(location_progress, id) != location_progress.end();
}

void Location_Model::Reach(const std::string& id) {
  if (!HasReached(id)) location_progress.push_back(id);
}

std::string Location_Model::IdAfter(std::string_view id) const {
  // Starts at the last but one, as the final id has no successor. The signed index lets lists of
  // zero or one id skip the loop.
  for (int i = static_cast<int>(location_old_list.size()) - 2; i >= 0; --i) {
    if (location_old_list[i] == id) return location_old_list[i + 1];
  }
  return {};
}

}  // namespace game
