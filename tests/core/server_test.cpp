/*
 * Checks how the game asks a server for the time and probes its connection, against a real HTTP
 * server on loopback that runs in its own thread. The first part of the requested path selects the
 * answer, and the tests compare the model's results with the reports made and the addresses
 * requested. The server must be listening before a request goes out, and blocked handlers must be
 * released before it can stop.
 */
#include <atomic>
#include <future>
#include <httplib.h>
#include <thread>

#include "core/time/server_model.hpp"
#include "core/time/time_model.hpp"
#include "driver/fixture.hpp"
#include "driver/reports.hpp"
#include "kit/pellora.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kToken[] = "secret-token";
constexpr std::int64_t kServerTime = 1'900'000'000;

// The first part of a path says how the server answers. Only the kit runs, for its error channel.
class Server : public GameTest {
 protected:
  Server() {
    _server.Get("/good/mobile/info", [](const auto& request, auto& reply) {
      const bool known = request.get_header_value("Authorization") == std::string("Bearer ") + kToken;
      reply.status = known ? 200 : 401;
      reply.body = fmt::format(R"({{"ts_int": {}}})", kServerTime);
    });
    // The body opens a quote and does not close it, so it is no valid JSON, and it contains the
    // token. A parsing report that quoted the body would therefore give the token away.
    _server.Get("/echo/mobile/info",
                [](const auto& request, auto& reply) { reply.body = '"' + request.get_header_value("Authorization"); });
    // Leads to an answer that would succeed, so the expected HTTP 302 error shows that the
    // redirect is not followed.
    _server.Get("/moved/mobile/info", [](const auto&, auto& reply) { reply.set_redirect("/good/mobile/info"); });
    _server.Get("/empty/mobile/info", [](const auto&, auto& reply) { reply.body = "{}"; });
    _server.Get("/broken/.*", [](const auto&, auto& reply) { reply.status = 500; });
    // Holds the request open until the fixture is destroyed, so the client has to give up by
    // itself.
    _server.Get("/silent/.*", [this](const auto&, auto&) { _released.wait(); });
    _server.Get("/probe", [this](const auto&, auto& reply) { reply.status = probeStatus; });
    _server.set_keep_alive_max_count(1);
    // The system picks a free port. Binding comes before the thread starts because the tests need
    // the port in their addresses.
    root = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
    Start();
    kit::Pellora::init({});
  }
  ~Server() override {
    // Must come first: a silent handler still waits on this promise, and the join below would wait
    // for it in turn.
    _release.set_value();
    _server.stop();
    _thread.join();
  }

  std::pair<std::int64_t, bool> AskTime(const std::string& serverUrl) {
    ServerModel server({.serverUrl = serverUrl, .appToken = kToken});
    std::optional<std::pair<std::int64_t, bool>> answer;
    // The callback writes to a local variable, so the function has to keep running the game until
    // the answer is there.
    server.RequestServerTime(server, [&](std::int64_t time, bool success) { answer = {time, success}; });
    RunUntil([&] { return answer.has_value(); });
    return *answer;
  }

  std::string root;
  // Atomic because the test sets it while a server thread reads it.
  std::atomic<int> probeStatus = 200;

 private:
  httplib::Server _server;
  std::thread _thread;
  std::promise<void> _release;
  // Declared after the promise, since members are initialised in order and this one takes its
  // future from it.
  std::shared_future<void> _released = _release.get_future().share();
};

TEST_F(Server, TheClockFollowsAGoodAnswerAndNotTheDevice) {
  ServerModel server({.serverUrl = root + "/good/", .appToken = kToken});
  const TimeModel clock(server);
  EXPECT_EQ(clock.UnixTime(), Now());
  // The clock shows whole seconds but keeps the fraction: 2.6 gives 2, and 10 more give 12.6,
  // shown as 12. The device clock's jump of 5000 seconds in between adds nothing.
  PassTime(2.6);
  RunUntil([&] { return clock.UnixTime() >= kServerTime; });
  EXPECT_EQ(clock.UnixTime(), kServerTime + 2);
  SetNow(Now() + 5000);
  PassTime(10);
  EXPECT_EQ(clock.UnixTime(), kServerTime + 12);
  EXPECT_THAT(ReportedErrors(*this), IsEmpty());
}

TEST_F(Server, EachFailureIsReportedOnceAndNeverWithTheToken) {
  const std::pair<std::string, const char*> failures[] = {
      {root + "/broken", "request error: HTTP 500"},
      {root + "/moved", "request error: HTTP 302"},
      {root + "/echo", "parsing error"},
      {root + "/silent", "result: ConnectionError"},
      {"http://example.invalid", "neither HTTPS nor loopback"},
  };
  std::size_t count = 0;
  for (const auto& [url, error] : failures) {
    EXPECT_EQ(AskTime(url), std::pair(IServerModel::kNoTime, false)) << url;
    ASSERT_EQ(ReportedErrors(*this).size(), ++count);
    EXPECT_THAT(ReportedErrors(*this).back(), HasSubstr(error));
  }
  // A valid answer without a time counts as a success, but brings no time.
  EXPECT_EQ(AskTime(root + "/empty"), std::pair(IServerModel::kNoTime, true));
  // Four of the failures and the empty answer reach the network. The address that is neither HTTPS
  // nor loopback is refused before any request.
  EXPECT_EQ(device.requestedUrls.size(), 5U);
  EXPECT_THAT(*Files().Read("analytics.jsonl"), Not(HasSubstr(kToken)));
}

TEST_F(Server, TheProbeAnnouncesOnlyChanges) {
  ServerModel server({.probeUrl = root + "/probe"});
  std::vector<bool> changes;
  server.InternetConnectionStatusChanged.Add(server, [&](bool active) { changes.push_back(active); });
  Wait(3);
  for (const int status : {200, 503, 503, 200}) {
    probeStatus = status;
    Wait(6);
    EXPECT_EQ(server.IsInternetConnectionActive(), status == 200);
  }
  networkReachable = false;
  Wait(6);
  // The repeated 503 adds no entry, and the last one comes from the lost network.
  EXPECT_THAT(changes, ElementsAre(true, false, true, false));
  EXPECT_EQ(device.requestedUrls.size(), 5U);
}

TEST_F(Server, AProbeThatTimesOutCountsAsOfflineAndTheNextStillGoes) {
  ServerModel server({.probeUrl = root + "/silent/page"});
  // A second request shows that the first, left unanswered, did not stop the probing.
  RunUntil([&] { return device.requestedUrls.size() == 2; });
  EXPECT_FALSE(server.IsInternetConnectionActive());
  EXPECT_THAT(ReportedErrors(*this), IsEmpty());
}

TEST_F(Server, WithNoAddressesNothingIsAskedAndTheGameCountsAsConnected) {
  EXPECT_EQ(AskTime(""), std::pair(IServerModel::kNoTime, false));
  EXPECT_TRUE(ServerModel(kit::Setup{}).IsInternetConnectionActive());
  EXPECT_THAT(device.requestedUrls, IsEmpty());
  EXPECT_THAT(ReportedErrors(*this), IsEmpty());
}

TEST(Token, GoesOnlyOverHttpsOrToLoopback) {
  for (const char* url : {"https://example.invalid", "http://localhost", "http://127.0.0.1:80/api", "http://[::1]:9"}) {
    EXPECT_TRUE(IsSafeForToken(url)) << url;
  }
  // The whole host has to match, not its beginning, and what stands before an @ is user
  // information, not the host. A missing scheme or one other than HTTP is refused even for
  // loopback.
  for (const char* url : {"http://localhost.example.invalid", "http://127.0.0.1:80@example.invalid", "localhost",
                          "http://localhost@example.invalid", "http://127.0.0.1.example.invalid/", "ftp://localhost"}) {
    EXPECT_FALSE(IsSafeForToken(url)) << url;
  }
}

}  // namespace
}  // namespace game
