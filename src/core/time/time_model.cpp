/*
 * Counts unix time forward from one anchor, a unix second paired with a real-time reading. The
 * constructor anchors to the device clock and asks the server; a successful answer moves the
 * anchor, and a failed one leaves it alone.
 */
#include "core/time/time_model.hpp"

#include "core/time/server_model.hpp"
#include "engine/scene/clock.hpp"

namespace game {

TimeModel::TimeModel(IServerModel& serverModel)
    : _requestStartTime(clocks::RealTime()),
      _unixTime(clocks::UnixSeconds()),
      _gameTimeOfUnixTimeSet(_requestStartTime) {
  serverModel.RequestServerTime(this, [this](std::int64_t time, bool success) { OnServerTimeReceived(time, success); });
}

std::int64_t TimeModel::UnixTime() const {
  return _unixTime + static_cast<std::int64_t>(clocks::RealTime() - _gameTimeOfUnixTimeSet);
}

void TimeModel::OnServerTimeReceived(std::int64_t serverTime, bool success) {
  if (!success || serverTime == IServerModel::kNoTime) return;
  _gameTimeOfUnixTimeSet = clocks::RealTime();
  // Adds the whole seconds since the request: 1000 received after 3.5 s becomes 1003.
  _unixTime = serverTime + static_cast<std::int64_t>(_gameTimeOfUnixTimeSet - _requestStartTime);
}

}  // namespace game
