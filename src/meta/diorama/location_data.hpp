// What the game knows of a location without building it: an entry of content/meta/locations.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LocationData {
  std::string locationVisualName;
  // Always equal to `location_id`.
  std::string locationName;
  // The asset that `BuildLocationSet` builds the diorama from.
  std::string objAdress;
  std::string location_id;
  // Picture names.
  std::string location_ribon;
  std::string locationIcon;
  std::string locationIconLocked;
  // Sets of content/board/backgrounds.json.
  std::vector<std::string> puzzle_backgrounds;
  // Audio clip names; a location without an ambience leaves it empty.
  std::string locationMusic;
  std::string locationAmbient;
  // The customers' models, for `BuildCharacter`.
  std::string boy_char_path = "boy";
  std::string girl_char_path = "girl";
};

// In the catalogue's order, the first being the fallback. Read once; the entries stay put for the run.
const std::vector<LocationData>& AllLocations();
// Null for an unknown id.
const LocationData* FindLocation(std::string_view id);

}  // namespace game
