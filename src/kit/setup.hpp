// What the kit is started with: the remote document and the settings of whoever ships the game.
#pragma once

#include <string>

namespace kit {

// Bad days for the local editions, so that tests can see how the game takes them.
struct Conditions {
  struct Service {
    bool available = true;
    // Seconds before each answer.
    float delay = 0;
    // Accepts a request, then fails it.
    bool failing = false;
  };

  // Seconds until the kit reports that it has started.
  float startDelay = 0;
  Service adverts;
  Service store;
};

struct Setup {
  // The JSON text of the remote document; empty for the shipped config/player.json.
  std::string remoteDocument;
  std::string appKey;
  std::string serverUrl;
  std::string appToken;
  std::string probeUrl;
  std::string privacyUrl;
  Conditions conditions;
};

}  // namespace kit
