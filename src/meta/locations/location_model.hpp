// The saved progress through the locations, and its rules.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Location_Model {
  int location_first_time = 0;
  // The order being played.
  std::vector<std::string> location_old_list;
  std::string location_current;
  // The sequence text that the order was last built from.
  std::string location_string_last;
  // The reached ids, in the order they were reached.
  std::vector<std::string> location_progress;

  // Sets a new model up. When the sequence has changed, the reached locations keep their places at the front.
  void Follow(const std::string& sequence);
  bool HasReached(std::string_view id) const;
  void Reach(const std::string& id);
  // Empty when nothing follows.
  std::string IdAfter(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(Location_Model, (),
                      (location_first_time, location_old_list, location_current, location_string_last,
                       location_progress))

}  // namespace game
