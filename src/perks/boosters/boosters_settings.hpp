// The remote table of the level and stage at which each booster unlocks.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace game {

class IRemoteSettings;

struct BoosterUnlockSettings {
  // "shuffle", "undo" or "erase".
  std::string name;
  // Both count from 1.
  int lvl = 0;
  int stg = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterUnlockSettings, (), (name, lvl, stg))

struct BoostersUnlockSettings {
  std::vector<BoosterUnlockSettings> boosters;
};
BOOST_DESCRIBE_STRUCT(BoostersUnlockSettings, (), (boosters))

class BoostersSettings {
 public:
  explicit BoostersSettings(const IRemoteSettings& remote);

  const BoostersUnlockSettings& Unlock() const { return _unlock; }

 private:
  BoostersUnlockSettings _unlock;
};

}  // namespace game
