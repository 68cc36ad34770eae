// Shared ways of getting to the home screen and of building a location up on it.
#pragma once

#include <string>
#include <vector>

#include "driver/player.hpp"

namespace driver {

// The ids of the locations whose dioramas are among the assets.
std::vector<std::string> AuthoredLocations();

// These prepare the preferences before a launch.
void SetPurse(Player& player, int gems, int coins);
// The last is the current one; none of them will play its first-visit cut-scene.
void SetLocationsReached(Player& player, const std::vector<std::string>& ids);
// Bought, and customised with one option.
void SetPropDone(Player& player, const std::string& location, int id, int option = 0);
void SetLocationDone(Player& player, const std::string& location, int option = 0);

// Until the curtain, any cut-scene and any close-up are over and the footer answers.
void WaitForHome(Player& player);
// From the upgrades panel: buys the prop, and waits for its option cards.
void BuyProp(Player& player, int id);
// From the option cards: buys one for gems or coins, and waits for the buttons to return.
void BuyOption(Player& player, int option);

}  // namespace driver
