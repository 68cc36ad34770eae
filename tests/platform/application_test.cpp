#include "platform/application.hpp"

#include "driver/process.hpp"
#include "engine/data/utf8.hpp"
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

// Ten letters far apart in Unicode, and all written left to right, after as many a's as `letters`: for 19, a label of
// 48 bytes whose ASCII form ("xn--" and its Punycode) takes 63; for 20, one of 49 bytes whose ASCII form takes 64.
std::string FarApartLetters(std::size_t letters) {
  return std::string(letters, 'a') + "\u00e9\u4e00\U00020000\u0436\u0939\u9fa5\U0002a700\u00fc\u3042\u0e01";
}

// The first `letters` of a script's alphabet, over and over. In the ASCII form, 41 Cyrillic letters (82 bytes) take
// 63 bytes and 42 take 65; 31 Chinese numerals (93 bytes) take 63 and 32 take 64; 40 Devanagari consonants and U+091E
// (123 bytes) take 63, and 41 consonants take 64.
std::string InTurn(std::string_view alphabet, std::size_t letters) {
  std::vector<std::string_view> each;
  for (std::string_view text = alphabet; !text.empty();) {
    const std::string_view rest = text;
    engine::TakeCharacter(text);
    each.push_back(rest.substr(0, rest.size() - text.size()));
  }
  std::string label;
  for (std::size_t i = 0; i < letters; ++i) label += each[i % each.size()];
  return label;
}

constexpr std::string_view kCyrillic =
    "\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043a\u043b\u043c\u043d"
    "\u043e\u043f\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044b\u044d"
    "\u044e\u044f";
constexpr std::string_view kNumerals = "\u4e00\u4e8c\u4e09\u56db\u4e94\u516d\u4e03\u516b\u4e5d\u5341\u767e\u5343\u4e07";
constexpr std::string_view kDevanagari =
    "\u0915\u0916\u0917\u0918\u091a\u091b\u091c\u091d\u091f\u0920\u0921\u0922\u0923\u0924\u0925\u0926\u0927\u0928"
    "\u092a\u092b\u092c\u092d\u092e\u092f\u0930\u0932\u0935\u0936\u0938\u0939";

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
           // Longer than that as written, and within it in the ASCII form, which alone goes to the name server: 66
           // bytes that take 28, labels that take exactly 63, and a host of 301 bytes that takes 189.
           "https://" + Repeated("\u4e00", 22) + ".example/", "https://" + Repeated("\u0436", 32) + ".example/",
           "https://" + InTurn(kCyrillic, 41) + ".example/", "https://" + InTurn(kNumerals, 31) + ".example/",
           "https://" + InTurn(kDevanagari, 40) + "\u091e.example/",
           "https://" + Repeated(Repeated("\u0436", 30) + ".", 4) + Repeated("\u0436", 26) + ".\u0440\u0444/",
           // Letters with marks in their composed order, digits of other scripts in a word, and '@' or slashes of any
           // kind past the host.
           "https://\u0939\u093f\u0928\u094d\u0926\u0940.example/", "https://caf\u00e9.example/",
           "https://\u092e\u0930\u093e\u0920\u0940.example/",
           "https://\u0645\u064f\u062d\u064e\u0645\u064e\u0651\u062f.example/",
           "https://\u0627\u0644\u0639\u0631\u0628\u064a\u0629.example/", "https://\u0e44\u0e17\u0e22.example/",
           "https://\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd.example/", "https://\u0967\u0968.example/",
           "https://\u65e5\u672c\u8a9e.example/", "https://B\u00dcCHER.example/", "https://XN--BCHER-KVA.example/",
           "https://\u0130stanbul.example/", "https://0x7f.example/", "https://\u30c6\u30b9\u30c8.example/",
           "https://example.com/a@b", "https://example.com/?to=a@b.example", "https://example.com/#a@b",
           "https://example.com/1\u20442\u2215\uff0f\u3002\uff0e",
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
           // Ending in a number, which a browser reads as an IPv4 address in some other base.
           "https://0x7f000001/", "https://127.0.0.0x1/", "https://0x7F/", "https://1.2.3.0x4/", "https://example.0x/",
           "https://2130706433/", "https://0X7f.0.0.1/", "http://[1::2::3]/", "http://[:::1]/", "http://[12345::]/",
           "http://[1:2:3:4:5:6:7]/", "http://[1:2:3:4:5:6:7:8:9]/", "http://[1:2:3:4:5:6:7::8]/", "http://[::1.2.3]/",
           "http://[::1%25eth0]/", "http://[v1.x]/", "https://example.com:8o/",
           // Past the limits of a host name, as written or in the ASCII form, or a label that begins or ends with a
           // hyphen.
           "https://" + std::string(64, 'a') + ".example/", "https://" + HostOf(254) + "/",
           "https://" + HostOf(1'000) + "/", "https://" + InTurn(kCyrillic, 42) + ".example/",
           "https://" + InTurn(kNumerals, 32) + ".example/", "https://" + InTurn(kDevanagari, 41) + ".example/",
           "https://" + FarApartLetters(20) + ".example/", "https://xn--" + std::string(60, 'a') + ".example/",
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
           // What a strict reader of international names refuses, written out or in the ASCII form: a mark of writing
           // direction, an emoji, full-width letters, a zero-width space, a leading mark, invisible characters that a
           // browser drops (U+034F and the variation selectors), a name that is not in its composed form, digits of
           // another direction alone, and Punycode that stands for nothing.
           "https://xn--abc-4q0a.example/", "https://xn--ls8h.example/", "https://XN--LS8H.example/",
           "https://xn--mi7ccd.example/", "https://xn--ab-g1t.example/", "https://\U0001f4a9.example/",
           "https://\u0301abc.example/", "https://a\u034fb.example/", "https://exa\ufe0fmple.org/",
           "https://exa\ufe00mple.org/", "https://exa\U000e0100mple.org/", "https://exa\U000e01efmple.org/",
           "https://cafe\u0301.example/", "https://\u0661\u0662\u0663.example/", "https://xn--.example/",
           "https://xn--zz.example/", "https://ab--\u00fc.example/", "https://\u01c5.example/",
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
           "\" is no international name that a strict reader takes: it is more than 63 bytes long in its ASCII form"},
      {"https://" + HostOf(254) + "./", "the host is 254 bytes long, more than 253"},
      {"https://" + Repeated(FarApartLetters(19) + ".", 3) + std::string(62, 'a') + "/",
       "the host is 254 bytes long in its ASCII form, more than 253"},
      {"https://-a.example/", "the host's label \"-a\" begins with a hyphen"},
      {"https://example.a-/", "the host's label \"a-\" ends with a hyphen"},
      {"https://example.org\u2044evil.example/",
       "the host's label \"org\u2044evil\" is no international name that a strict reader takes: string contains a "
       "disallowed character"},
      {"https://example\u3002org/", "the host's label \"example\u3002org\" is no international name"},
      {"https://xn--ls8h.example/",
       "the host's label \"xn--ls8h\" is no international name that a strict reader "
       "takes: string contains a disallowed character"},
      {"https://\u0301abc.example/", "forbidden leading combining character"},
      {"https://0x7f000001/",
       "the host \"0x7f000001\" ends in a number, so a browser takes it for an IPv4 address, "
       "but it is not one of four decimal numbers from 0 to 255"},
      {"https://\uff10x7f.1/", "the host \"\uff10x7f.1\" ends in a number"},
      {"https://\uff10x7f.example/", "the host's label \"\uff10x7f\" is no international name"},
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
