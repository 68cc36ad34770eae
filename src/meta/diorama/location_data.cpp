/*
 * Reads the location catalogue on first use and finds entries in it by id.
 */
#include "meta/diorama/location_data.hpp"

#include "core/prelude.hpp"
#include "engine/data/records.hpp"

namespace game {

// Boost.Describe sees only the fields listed here, so a new field of the struct has to be added
// too.
BOOST_DESCRIBE_STRUCT(LocationData, (),
                      (locationVisualName, locationName, objAdress, location_id, location_ribon, locationIcon,
                       locationIconLocked, puzzle_backgrounds, locationMusic, locationAmbient, boy_char_path,
                       girl_char_path))

namespace {

Global<std::vector<LocationData>> catalogue;

}  // namespace

const std::vector<LocationData>& AllLocations() {
  // Emptiness is the sign that nothing has been loaded yet.
  if (catalogue->empty()) catalogue = LoadRecord<std::vector<LocationData>>("meta/locations.json");
  return catalogue;
}

const LocationData* FindLocation(std::string_view id) {
  const auto& locations = AllLocations();
  // The first match wins, and the pointer returned leads into the catalogue itself.
  const auto found = std::ranges::find(locations, id, &LocationData::location_id);
  return found == locations.end() ? nullptr : &*found;
}

}  // namespace game
