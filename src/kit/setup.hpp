// What the kit is started with: the remote document and the settings of whoever ships the game.
#pragma once

#include <string>

namespace kit {

struct Setup {
  // The JSON text of the remote document; empty for the shipped config/player.json.
  std::string remoteDocument;
  std::string appKey;
  std::string serverUrl;
  std::string appToken;
  std::string probeUrl;
  std::string privacyUrl;
};

}  // namespace kit
