// The gains of the levels won since the map last flew them into its header.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>

namespace game {

struct SessionRecord {
  int _startCoins = 0;
  int _startHearts = 0;
  int _startGems = 0;
  int _endCoins = 0;
  int _endHearts = 0;
  int _endGems = 0;
  int _sessionCoins = 0;
  int _sessionHearts = 0;
  int _sessionGems = 0;

  // None when nothing readable is stored.
  static std::optional<SessionRecord> Load();
  // Stores a record that starts from the wallet's amounts, unless one is already stored.
  static void Begin();
  static void Clear();
  void Save() const;
};
BOOST_DESCRIBE_STRUCT(SessionRecord, (),
                      (_startCoins, _startHearts, _startGems, _endCoins, _endHearts, _endGems, _sessionCoins,
                       _sessionHearts, _sessionGems))

}  // namespace game
