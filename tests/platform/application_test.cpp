#include "platform/application.hpp"

#include "driver/process.hpp"
#include "engine/services/links.hpp"
#include "platform/storage/folders.hpp"
#include "platform/view.hpp"

namespace platform {
namespace {

using driver::Process;
using testing::HasSubstr;

TEST(Application, AGameThatCannotStartSaysWhyInOneLine) {
  const driver::ScratchFolder folder;
  const std::string list = folder.path() / "list.json";
  const std::string torn = folder.path() / "torn.json";
  ASSERT_TRUE(WriteFile(list, "[]") && WriteFile(torn, "{\"a\":"));
  const DataFolder taken(folder.path() / "taken");

  struct Case {
    std::vector<std::string> options;
    int status;
    std::string says;
    std::string videoDriver;
  };
  for (const Case& each : std::vector<Case>{{{"--fast"}, 2, "--fast"},
                                            {{"--seed", "1"}, 2, "--seed"},
                                            {{"--size"}, 2, "needs a value"},
                                            {{"--size", "540x-960"}, 2, "WxH"},
                                            {{"--config", "nowhere.json"}, 2, "nowhere.json"},
                                            {{"--config", list}, 2, "not a JSON object"},
                                            {{"--config", torn}, 2, "torn.json"},
                                            {{"--data-dir", list + "/data"}, 1, "cannot write to the data folder"},
                                            {{"--data-dir", taken.Folder()}, 1, "already running"},
                                            {{}, 1, "no display"},
                                            {{}, 1, "OpenGL ES 3.0", "dummy"}}) {
    std::vector<std::string> command{"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                                     "XDG_DATA_HOME=" + folder.path().string()};
    if (!each.videoDriver.empty()) command.push_back("SDL_VIDEODRIVER=" + each.videoDriver);
    command.push_back(driver::BuiltProgram("tilebelt"));
    command.insert(command.end(), each.options.begin(), each.options.end());
    const Process::Result result = Process(command).Finish();
    EXPECT_EQ(result.status, each.status) << result.errors;
    EXPECT_THAT(result.errors, HasSubstr(each.says));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
  }
}

TEST(Application, OnlyWebAndMarketLinksWithAHostAndNothingHiddenInThemAreOpened) {
  const std::string longest = "https://example.com/" + std::string(engine::kLongestLink - 20, 'a');
  const std::string longestInCyrillic = "https://example.com/" + [] {
    std::string letters;
    for (std::size_t i = 20; i < engine::kLongestLink; ++i) letters += "\u0436";
    return letters;
  }();
  for (const std::string& link :
       std::vector<std::string>{"https://example.com/a?b=c", "http://example.com", "market://details?id=a.b",
                                "https://user@example.com:8080/", "http://[::1]:8080/",
                                "https://example.com/\u00e9t\u00e9", longest, longestInCyrillic}) {
    EXPECT_TRUE(engine::IsOpenableLink(link)) << link;
  }
  for (const std::string& link : std::vector<std::string>{
           "", "file:///etc/passwd", "--help", "javascript:go()", "https://a b", "https://a\nb", "https://a\x7f",
           // No host.
           "https://", "https:///etc/passwd", "http://?q", "https://#top", "https://user@/", "https://:443/",
           "http://[]/", "http://[::1/",
           // Too long, in bytes or in characters.
           longest + "a", longestInCyrillic + "\u0436", "https://example.com/" + std::string(100'000, 'a'),
           // Unicode spaces, controls and direction marks.
           "https://example.com/\u00a0", "https://example.com/\u0085", "https://example.com/\u1680",
           "https://example.com/\u2003", "https://example.com/\u200b", "https://example.com/\u200f",
           "https://example.com/\u2028", "https://example.com/\u202e/gpj.exe", "https://example.com/\u202f",
           "https://example.com/\u2066", "https://example.com/\u3000", "https://example.com/\ufeff",
           "https://example.com/\u061c",
           // Not well-formed UTF-8: a lone continuation, a cut sequence, an overlong slash, a surrogate, past the last.
           "https://example.com/\x80", "https://example.com/\xe2\x80", "https://example.com/\xc0\xaf",
           "https://example.com/\xed\xa0\x80", "https://example.com/\xf5\x80\x80\x80"}) {
    EXPECT_FALSE(engine::IsOpenableLink(link)) << link;
  }
}

TEST(View, FillsAPhoneAndCentresThePictureInAnyOtherWindow) {
  EXPECT_EQ(View({1080, 1920}).size(), engine::Vec2(1080, 1920));
  EXPECT_EQ(View({1080, 2400}).size(), engine::Vec2(1080, 2400));
  EXPECT_EQ(View({540, 2000}).size(), engine::Vec2(540, 1200));

  const View wide({1600, 960});
  EXPECT_EQ(wide.size(), engine::Vec2(540, 960));
  EXPECT_EQ(wide.ToScreen({530, 0}), engine::Vec2(0, 960));
  EXPECT_EQ(wide.ToWindow({540, 0}), engine::Vec2(1070, 960));
}

}  // namespace
}  // namespace platform
