/*
 * Fetches the server's time on request and, when a probe address is given, keeps checking whether
 * the internet can be reached. The time request carries the app token, so its address is checked
 * before anything is sent; the probe carries no token. Failures are logged in detail, but the
 * caller sees only kNoTime with false. Both paths answer through callbacks, and a change of
 * connection state is announced by an event.
 */
#include "core/time/server_model.hpp"

#include <fmt/format.h>

#include "core/logger.hpp"
#include "engine/data/records.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/runtime.hpp"
#include "kit/setup.hpp"

namespace game {
namespace {

constexpr int HTTPSuccessResponseCode = 200;
constexpr float CheckInternetCooldownSec = 6.0f;
constexpr int CheckInternetConnectionTimeoutSec = 3;
constexpr int GetServerTimeTimoutSec = 3;

struct RemoteServerTime {
  // Unsigned 32-bit range at most: that is what the saved VIP times can hold.
  std::int64_t ts_int = IServerModel::kNoTime;
};
BOOST_DESCRIBE_STRUCT(RemoteServerTime, (), (ts_int))

void ReportRequestError(std::string_view error, std::string_view outcome) {
  Logger::Error(fmt::format("Server time request error: {}, result: {}", error, outcome));
}

// No error text quotes the answer, since a server could echo the token in it.
std::optional<std::int64_t> ReadServerTime(const HttpResponse& response) {
  if (!response.error.empty()) {
    ReportRequestError(response.error, "ConnectionError");
  } else if (response.status != HTTPSuccessResponseCode) {
    ReportRequestError(fmt::format("HTTP {}", response.status), "ProtocolError");
  } else if (const auto answer = TryFromJson<RemoteServerTime>(response.body);
             answer && (answer->ts_int == IServerModel::kNoTime || std::in_range<std::uint32_t>(answer->ts_int))) {
    // A kNoTime sent by the server counts as an answer and reaches the callback with true, unlike
    // a failure.
    return answer->ts_int;
  } else {
    Logger::Error("Server time parsing error: the answer is not a JSON object with a time in \"ts_int\"");
  }
  return std::nullopt;
}

}  // namespace

// Accepts HTTPS with any host, and plain HTTP only for a loopback host. The comparison is
// case-sensitive, so a scheme in capitals is refused, as is an empty address.
bool IsSafeForToken(std::string_view url) {
  constexpr std::string_view kPlain = "http://";
  if (url.starts_with("https://")) return true;
  if (!url.starts_with(kPlain)) return false;
  url.remove_prefix(kPlain.size());
  const std::string_view authority = url.substr(0, url.find('/'));
  for (const std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
    if (!authority.starts_with(host)) continue;
    const std::string_view port = authority.substr(host.size());
    // What follows the host must be nothing or a colon with digits only. "localhost:8080" passes,
    // while "localhost.test" fails because the rest starts with a dot.
    return port.empty() || (port.front() == ':' && port.find_first_not_of("0123456789", 1) == std::string_view::npos);
  }
  return false;
}

ServerModel::ServerModel(const kit::Setup& setup)
    : _serverUrl(setup.serverUrl), _appToken(setup.appToken), _probeUrl(setup.probeUrl) {
  // The request path begins with its own slash, so one at the end here would be doubled.
  if (_serverUrl.ends_with('/')) _serverUrl.pop_back();
  // With no address to probe, the connection counts as active for good.
  if (_probeUrl.empty()) {
    SetConnectionActive(true);
  } else {
    StartRoutine(ProbeForever());
  }
}

void ServerModel::RequestServerTime(Owner owner, TimeCallback callback) {
  // Each request takes a new number, and an answer counts only while its number is the latest. If
  // a second request starts before the first is answered, the first callback never runs. It is
  // also dropped when its owner is gone.
  const auto answer = [this, owner, callback = std::move(callback),
                       request = ++_timeRequest](std::optional<std::int64_t> time) {
    if (request == _timeRequest && owner.IsAlive()) callback(time.value_or(kNoTime), time.has_value());
  };
  if (!IsSafeForToken(_serverUrl)) {
    if (!_serverUrl.empty()) ReportRequestError("the server's address is neither HTTPS nor loopback", "Refused");
    // The refusal is posted instead of answered directly, so the callback does not run inside the
    // caller's own call.
    Post(this, [answer] { answer(std::nullopt); });
    return;
  }
  // Redirects stay off because IsSafeForToken has checked only this address, not one that a
  // redirect would lead to.
  const HttpRequest request{.url = _serverUrl + "/mobile/info",
                            .headers = {{"Authorization", "Bearer " + _appToken}},
                            .timeoutSeconds = GetServerTimeTimoutSec,
                            .followRedirects = false};
  services().http.Get(request, this, [answer](const HttpResponse& response) { answer(ReadServerTime(response)); });
}

Routine ServerModel::ProbeForever() {
  while (true) {
    // The time is taken before the request, so the six seconds run from start to start. A probe
    // answered after two seconds is followed by a wait of four.
    const double nextRequestTime = clocks::RealTime() + CheckInternetCooldownSec;
    if (services().http.IsNetworkReachable()) {
      // Set before the request goes out, so that the callback's reset always comes after it.
      _isProbing = true;
      services().http.Get({.url = _probeUrl, .timeoutSeconds = CheckInternetConnectionTimeoutSec}, this,
                          [this](const HttpResponse& response) {
                            _isProbing = false;
                            SetConnectionActive(response.error.empty() && response.status == HTTPSuccessResponseCode);
                          });
    } else {
      SetConnectionActive(false);
    }
    // Waiting for both the answer and the cooldown keeps two probes from overlapping.
    co_await Until([this, nextRequestTime] { return !_isProbing && clocks::RealTime() >= nextRequestTime; });
  }
}

void ServerModel::SetConnectionActive(bool active) {
  // The new state is stored before the event is raised, so a listener that reads it sees the new
  // value.
  if (std::exchange(_isInternetConnectionActive, active) != active) InternetConnectionStatusChanged(active);
}

}  // namespace game
