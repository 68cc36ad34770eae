// The game clock: the device's until the server answers, then the server's. Changing the device's clock later has
// no effect on it.
#pragma once

#include <cstdint>

#include "core/prelude.hpp"

namespace game {

class IServerModel;

class TimeModel final : public Object {
 public:
  explicit TimeModel(IServerModel& serverModel);

  std::int64_t UnixTime() const;

 private:
  void OnServerTimeReceived(std::int64_t serverTime, bool success);

  double _requestStartTime;
  std::int64_t _unixTime;
  double _gameTimeOfUnixTimeSet;
};

}  // namespace game
