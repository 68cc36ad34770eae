// Asks the game's server for the time and keeps probing the connection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/prelude.hpp"

namespace kit {
struct Setup;
}

namespace game {

class IServerModel {
 public:
  static constexpr std::int64_t kNoTime = -1;
  using TimeCallback = std::function<void(std::int64_t serverTime, bool success)>;

  virtual ~IServerModel() = default;
  virtual bool IsInternetConnectionActive() const = 0;
  // Answers once, on a later frame, unless a newer request replaces it.
  virtual void RequestServerTime(Owner owner, TimeCallback callback) = 0;

  Event<bool> InternetConnectionStatusChanged;
};

// HTTPS, or plain HTTP that never leaves the device.
bool IsSafeForToken(std::string_view url);

// With no server address it asks nothing; with no probe address it counts as connected.
class ServerModel final : public Actor, public IServerModel {
 public:
  explicit ServerModel(const kit::Setup& setup);

  bool IsInternetConnectionActive() const override { return _isInternetConnectionActive; }
  void RequestServerTime(Owner owner, TimeCallback callback) override;

 private:
  Routine ProbeForever();
  void SetConnectionActive(bool active);

  std::string _serverUrl;
  std::string _appToken;
  std::string _probeUrl;
  int _timeRequest = 0;
  bool _isProbing = false;
  bool _isInternetConnectionActive = false;
};

}  // namespace game
