/*
 * Brings a location to a wanted state in two ways. Before a launch, it writes the purse, the
 * locations and the props straight into the configuration and the preferences, under the game's
 * own keys and in its own JSON. During a run, it taps buttons by name and waits for those that
 * follow.
 */
#include "driver/decorating.hpp"

#include "core/data/a.hpp"
#include "engine/data/records.hpp"
#include "meta/locations/location_model.hpp"
#include "meta/upgrades/upgrade_save_data.hpp"
#include "platform/storage/folders.hpp"

namespace driver {

namespace {

// Prop ids run from 1 up to and including this, in whichever location is marked as done.
constexpr int kProps = 15;

}  // namespace

std::vector<std::string> AuthoredLocations() {
  const platform::AssetFolder assets;
  std::vector<std::string> ids;
  for (const engine::Json& location : engine::Json::Parse(assets.Read("meta/locations.json")).Items()) {
    // Keeps the order of the file and leaves out entries whose asset is absent.
    if (assets.Has(location.At("objAdress").AsString())) ids.push_back(location.At("location_id").AsString());
  }
  return ids;
}

void SetPurse(Player& player, int gems, int coins) {
  player.SetConfig("initial_gems", gems);
  player.SetConfig("initial_coins", coins);
}

// `ids` must not be empty, as its last element becomes the current location.
void SetLocationsReached(Player& player, const std::vector<std::string>& ids) {
  // With no sequence remembered, the game lays the configured one out behind these.
  const game::Location_Model model{.location_first_time = 5, .location_current = ids.back(), .location_progress = ids};
  player.Preferences().SetString(game::A::SAVE_LOCATION_STRING, engine::ToJson(model));
  std::string seen;
  // Each id has a comma before it, the first one too: "a" and "b" give ",a,b".
  for (const std::string& id : ids) seen += "," + id;
  player.Preferences().SetString(game::A::CUTSCENE_USES, seen);
}

void SetPropDone(Player& player, const std::string& location, int id, int option) {
  game::OwnedOptions owned;
  // Option 0 is owned whichever option was chosen.
  owned.flags[0] = owned.flags.at(option) = true;
  game::Upgrade_Save_Data record{.is_unlocked = 1, .is_painted = 1, .current_custom = option};
  record.SetOwned(owned);
  // The key is the prefix, the location and the id with nothing between them, so each prop has a
  // record of its own.
  player.Preferences().SetString(game::A::UPGRADE_DATA_STRING + location + std::to_string(id), engine::ToJson(record));
}

void SetLocationDone(Player& player, const std::string& location, int option) {
  for (int id = 1; id <= kProps; ++id) SetPropDone(player, location, id, option);
}

void WaitForHome(Player& player) {
  player.WaitForButton("tab_map");
  player.Wait(1);
}

void BuyProp(Player& player, int id) {
  player.Tap("upgrade_" + std::to_string(id));
  player.WaitForButton("option_0");
  player.Wait(0.3);
}

// `Tap` itself waits until its button stands still, so "accept" needs no wait of its own after the
// option is tapped.
void BuyOption(Player& player, int option) {
  player.Tap("option_" + std::to_string(option));
  player.Tap("accept");
  player.WaitForButton("decline");
  player.Wait(0.6);
}

}  // namespace driver
