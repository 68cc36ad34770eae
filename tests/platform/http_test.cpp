#include <httplib.h>
#include <thread>

#include "driver/fixture.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

class Http : public EngineTest {
 protected:
  Http() {
    _server.Get("/echo", [](const auto& request, auto& reply) { reply.body = request.get_header_value("X-Word"); });
    _server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/echo"); });
    _server.set_keep_alive_max_count(1);
    root = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~Http() override {
    _server.stop();
    _thread.join();
  }

  HttpResponse Fetch(const HttpRequest& request) {
    std::vector<HttpResponse> answers;
    services().http.Get(request, SceneRoot(), [&](const HttpResponse& answer) { answers.push_back(answer); });
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    RunUntil([&] { return !answers.empty(); });
    Frames(3);
    EXPECT_EQ(answers.size(), 1U);
    return answers.front();
  }

  std::string root;

 private:
  httplib::Server _server;
  std::thread _thread;
};

TEST_F(Http, AnswersOnceOnALaterFrameWithStatusAndBody) {
  const HttpResponse followed = Fetch({.url = root + "/moved", .headers = {{"X-Word", "belt"}}});
  EXPECT_EQ(followed.status, 200);
  EXPECT_EQ(followed.body, "belt");
  EXPECT_EQ(Fetch({.url = root + "/moved", .followRedirects = false}).status, 302);

  const HttpResponse missing = Fetch({.url = root + "/nothing"});
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "");
}

TEST_F(Http, ARequestThatCannotBeSentAnswersWithAnError) {
  for (const HttpRequest& request : {HttpRequest{.url = "http://127.0.0.1:1/"},
                                     {.url = "file:///etc/passwd"},
                                     {.url = ""},
                                     {.url = root + "/echo", .headers = {{"X-Other", "a\r\nX-Word: smuggled"}}}}) {
    const HttpResponse answer = Fetch(request);
    EXPECT_NE(answer.error, "") << request.url;
    EXPECT_EQ(answer.body, "") << request.url;
  }
}

TEST_F(Http, AnOwnerThatHasGoneIsNotAnswered) {
  bool answered = false;
  {
    const Object asker;
    services().http.Get({.url = root + "/echo"}, asker, [&](const HttpResponse&) { answered = true; });
  }
  Fetch({.url = root + "/moved"});
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine
