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

std::string Repeated(std::string_view text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Labels of 63 letters and a shorter last one, `bytes` in all.
std::string HostOf(std::size_t bytes) {
  std::string host;
  while (host.size() < bytes) {
    if (!host.empty()) host += '.';
    host.append(std::min<std::size_t>(63, bytes - host.size()), 'a');
  }
  return host;
}

// Ten letters far apart in Unicode after as many a's as `letters`: for 19, a label of 47 bytes whose ASCII form ("xn--"
// and its Punycode) takes 63; for 20, one of 48 bytes whose ASCII form takes 64.
std::string FarApartLetters(std::size_t letters) {
  return std::string(letters, 'a') + "\u00e9\u4e00\U00020000\u0436\u0939\u9fa5\U0002a700\u00fc\u05d0\u0e01";
}

TEST(Application, OnlyWebAndMarketLinksWithAHostAndNothingHiddenInThemAreOpened) {
  const std::string farApart = FarApartLetters(19);
  const std::string longest = "https://example.com/" + std::string(engine::kLongestLink - 20, 'a');
  const std::string longestInCyrillic = "https://example.com/" + Repeated("\u0436", engine::kLongestLink - 20);
  for (const std::string& link : std::vector<std::string>{
           "https://example.com/a?b=c", "http://example.com", "market://details?id=a.b", "https://example.com:8080/",
           "http://[::1]:8080/", "https://example.com/\u00e9t\u00e9", longest, longestInCyrillic,
           // A scheme in any case, the root's dot, international names, addresses.
           "HTTPS://EXAMPLE.COM/privacy", "Http://example.com", "MARKET://details?id=a.b", "https://example.com./",
           "https://xn--bcher-kva.example/", "https://b\u00fccher.example/", "https://\u043f\u0440\u0438.\u0440\u0444",
           "https://a-1.example:/", "http://127.0.0.1:8080/", "http://0.0.0.0", "http://1.2.3.4.", "http://[::]/",
           "http://[2001:db8::8:800:200c:417a]/", "http://[1:2:3:4:5:6:7:8]/", "http://[::ffff:192.0.2.1]/",
           // Just within the limits of a host name: labels of 63 bytes, 253 in all with or without the root's dot, the
           // ports from 1 to 65535, and the same in the ASCII form of international labels.
           "https://" + std::string(63, 'a') + ".example/", "https://" + HostOf(253) + "/",
           "https://" + HostOf(253) + "./", "https://example.com:1/", "https://example.com:65535/",
           "https://" + Repeated("\u0436", 31) + ".example/", "https://" + farApart + ".example/",
           "https://" + farApart + "." + farApart + "." + farApart + "." + std::string(61, 'a') + "/",
           // Letters with marks, digits of other scripts, and '@' or slashes of any kind past the host.
           "https://\u0939\u093f\u0928\u094d\u0926\u0940.example/", "https://cafe\u0301.example/",
           "https://\u0661\u0662\u0663.example/", "https://\u0967\u0968.example/",
           "https://\u30c6\u30b9\u30c8.example/", "https://example.com/a@b", "https://example.com/?to=a@b.example",
           "https://example.com/#a@b", "https://example.com/1\u20442\u2215\uff0f\u3002\uff0e",
           // Beside the characters refused below.
           "https://example.com/\u00ac\u00ae\u0606\u115e\u1161\u3165\uffa1\U000110be\U0001d17b"}) {
    EXPECT_TRUE(engine::IsOpenableLink(link)) << link;
  }
  for (const std::string& link : std::vector<std::string>{
           "", "file:///etc/passwd", "--help", "javascript:go()", "https://a b", "https://a\nb", "https://a\x7f",
           // No host.
           "https://", "https:///etc/passwd", "http://?q", "https://#top", "https://user@/", "https://:443/",
           "http://[]/", "http://[::1/", "https://\\@example.com/",
           // Not a host name nor an address.
           "https://%20/", "https://./", "https://../", "https://.example.com/", "https://example..com/",
           "https://example.com../", "https://exa_mple.com/", "https://example.com\u00e9_/", "https://256.1.1.1/",
           "https://1.2.3/", "https://1.2.3.4.5/", "https://01.2.3.4/", "https://example.123/", "http://[::1]x/",
           "http://[1::2::3]/", "http://[:::1]/", "http://[12345::]/", "http://[1:2:3:4:5:6:7]/",
           "http://[1:2:3:4:5:6:7:8:9]/", "http://[1:2:3:4:5:6:7::8]/", "http://[::1.2.3]/", "http://[::1%25eth0]/",
           "http://[v1.x]/", "https://example.com:8o/",
           // Past the limits of a host name, as written or in the ASCII form, or a label that begins or ends with a
           // hyphen.
           "https://" + std::string(64, 'a') + ".example/", "https://" + HostOf(254) + "/",
           "https://" + HostOf(1'000) + "/", "https://" + Repeated("\u0436", 32) + ".example/",
           "https://" + FarApartLetters(20) + ".example/",
           "https://" + farApart + "." + farApart + "." + farApart + "." + std::string(62, 'a') + "/",
           "https://-a.example/", "https://a-.example/", "https://example.-com/", "https://-.example/",
           "https://example.com:0/", "https://example.com:00/", "https://example.com:65536/",
           "https://example.com:99999999999/",
           // Characters of an international name that are no letter, mark or digit: slashes and dots of other forms.
           "https://example.org\u2044evil.example/", "https://example.org\u2215evil.example/",
           "https://example.org\uff0fevil.example/", "https://example\u3002org/", "https://example\uff0eorg/",
           "https://ex\u00acample.com/",
           // Compatibility forms, which a browser reads as what they stand for: "0x7f.1" is 127.0.0.1 to it.
           "https://\uff10x7f.1/", "https://\U0001d7ce\U0001d7cf.example/", "https://example\u00b9.com/",
           "https://\ufb01le.example/", "https://\u2460.example/", "https://\uff41.example/",
           // A user or a password before the host, which makes the first of them go to evil.example.
           "https://example.org@evil.example/", "https://user:password@example.com/", "https://user@example.com/",
           "https://user@example.com:8080/", "https://@example.com/",
           // Too long, in bytes or in characters.
           longest + "a", longestInCyrillic + "\u0436", "https://example.com/" + std::string(100'000, 'a'),
           // Unicode spaces, controls and direction marks.
           "https://example.com/\u00a0", "https://example.com/\u0085", "https://example.com/\u1680",
           "https://example.com/\u2003", "https://example.com/\u200b", "https://example.com/\u200f",
           "https://example.com/\u2028", "https://example.com/\u202e/gpj.exe", "https://example.com/\u202f",
           "https://example.com/\u2066", "https://example.com/\u3000", "https://example.com/\ufeff",
           "https://example.com/\u061c",
           // Format characters of every kind, and the blank fillers.
           "https://example.com/\u00ad", "https://example.com/\u0600", "https://example.com/\u06dd",
           "https://example.com/\u0891", "https://example.com/\u180e", "https://example.com/\u2061",
           "https://example.com/\u2064", "https://example.com/\u206f", "https://example.com/\ufffb",
           "https://example.com/\U000110bd", "https://example.com/\U0001d173", "https://example.com/\U0001d17a",
           "https://example.com/\U000e0001", "https://example.com/\U000e007f", "https://ex\u00adample.com/",
           // Those that Unicode 15.0 added, which a table of 14.0 lacks.
           "https://example.com/\U00013439", "https://example.com/\U0001343f", "https://ex\U0001343cample.com/",
           "https://example.com/\u3164", "https://example.com/\u115f", "https://example.com/\u1160",
           "https://example.com/\uffa0",
           // Not well-formed UTF-8: a lone continuation, a cut sequence, an overlong slash, a surrogate, past the last.
           "https://example.com/\x80", "https://example.com/\xe2\x80", "https://example.com/\xc0\xaf",
           "https://example.com/\xed\xa0\x80", "https://example.com/\xf5\x80\x80\x80"}) {
    EXPECT_FALSE(engine::IsOpenableLink(link)) << link;
  }
}

// In words that whoever set the address can act on.
TEST(Application, ARefusedLinkSaysWhy) {
  const std::pair<std::string, std::string> refusals[] = {
      {"ftp://example.com/", "does not start with http://, https:// or market://"},
      {"https://example.com/" + std::string(10'000, 'a'), "is 10020 bytes long, more than 2048 characters"},
      {"https://example.com/" + std::string(engine::kLongestLink, 'a'), "has more than 2048 characters"},
      {"https://example.com/\xc0\xaf", "is not well-formed UTF-8 at byte 21"},
      {"https://example.com/a\tb", "holds U+0009, a control character, at character 22"},
      {"https://example.com/\u2003", "holds U+2003, a space, at character 21"},
      {"https://example.com/\u202e", "holds U+202E, a mark of writing direction, at character 21"},
      {"https://example.com/\u3164", "holds U+3164, a blank filler, at character 21"},
      {"https://exa\u00admple.com/", "holds U+00AD, an invisible formatting character, at character 12"},
      {"https://example.com/\U000e0041", "holds U+E0041, an invisible formatting character, at character 21"},
      {"https://user@/", "names no host"},
      {"https://%20/", "the host \"%20\" is neither a valid host name nor an IP address"},
      {"http://[::1]x:80/", "the host \"[::1]x\" is neither"},
      {"https://example.com:http/", "the port \"http\" is not a number"},
      {"https://example.com/\U00013439", "holds U+13439, an invisible formatting character, at character 21"},
      {"https://example.com/\U0001343f", "holds U+1343F, an invisible formatting character, at character 21"},
      {"https://" + std::string(64, 'a') + ".example/",
       "the host's label \"" + std::string(64, 'a') + "\" is 64 bytes long, more than 63"},
      {"https://" + FarApartLetters(20) + ".example/",
       "the host's label \"" + FarApartLetters(20) +
           "\" is 64 bytes long in its ASCII form "
           "\"xn--aaaaaaaaaaaaaaaaaaaa-u2b23bh74dg7is9vln2agd57a4znqto12ex853a\", "
           "more than 63"},
      {"https://" + HostOf(254) + "./", "the host is 254 bytes long, more than 253"},
      {"https://" + Repeated(FarApartLetters(19) + ".", 3) + std::string(62, 'a') + "/",
       "the host is 254 bytes long in its ASCII form, more than 253"},
      {"https://-a.example/", "the host's label \"-a\" begins with a hyphen"},
      {"https://example.a-/", "the host's label \"a-\" ends with a hyphen"},
      {"https://example.org\u2044evil.example/",
       "the host \"example.org\u2044evil.example\" holds U+2044, which is not a letter, a mark or a digit"},
      {"https://example\u3002org/", "holds U+3002, which is not a letter"},
      {"https://\uff10x7f.1/",
       "the host \"\uff10x7f.1\" holds U+FF10, which is not a letter, a mark or a digit that stands for itself"},
      {"https://example.com:0/", "the port \"0\" is not a number from 1 to 65535"},
      {"https://example.com:99999999999/", "the port \"99999999999\" is not a number from 1 to 65535"},
      {"https://example.org@evil.example/",
       "the address puts a user name or password and an @ before its host \"evil.example\""},
      {"https://user:password@example.com:8080/", "before its host \"example.com\""}};
  for (const auto& [link, reason] : refusals) {
    EXPECT_THAT(engine::WhyNotOpenable(link), testing::Optional(HasSubstr(reason))) << link;
  }
  EXPECT_EQ(engine::WhyNotOpenable("MARKET://details?id=a.b"), std::nullopt);
  EXPECT_THAT(engine::WhyNotWebLink("MARKET://details?id=a.b"), testing::Optional(HasSubstr("opens the store")));
  EXPECT_EQ(engine::WhyNotWebLink("HTTPS://EXAMPLE.COM/privacy"), std::nullopt);
  EXPECT_EQ(engine::WithLowerCaseScheme("HTTPS://EXAMPLE.COM/Privacy"), "https://EXAMPLE.COM/Privacy");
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
