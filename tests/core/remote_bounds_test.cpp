// Every remote number and every number in a remote table, set to what an attacker would try and to the largest that
// its key accepts, and every remote text made huge. The game must boot and play, report each value that it cannot
// take, and never overflow: the sanitizers stop the run at the first overflow.
#include "core/config/remote_bounds.hpp"

#include <fmt/format.h>
#include <limits>

#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "driver/bot.hpp"
#include "driver/fixture.hpp"
#include "driver/reports.hpp"
#include "engine/data/json.hpp"
#include "engine/data/records.hpp"
#include "kit/pellora.hpp"
#include "monetisation/vip/vip_settings.hpp"

namespace game {
namespace {

using engine::Json;
using engine::JsonWriter;

// The last campaign level, so that the bot plays into master mode.
constexpr int kLevel = 419;
constexpr char kLargest[] = "largest";
constexpr char kDamaged[] = "is damaged and its built-in value is used";

std::string NumberText(const std::string& sweep, std::string_view key, std::string_view member) {
  return sweep == kLargest ? fmt::format("{}", BoundsOf(key, member).most) : sweep;
}

void Rewrite(const Json& value, const std::string& sweep, std::string_view key, std::string_view member,
             JsonWriter& out) {
  if (value.IsNumber()) {
    out.Raw(NumberText(sweep, key, member));
  } else if (value.kind() == Json::Kind::Array) {
    out.BeginArray();
    for (const Json& item : value.Items()) Rewrite(item, sweep, key, member, out);
    out.EndArray();
  } else if (value.kind() == Json::Kind::Object) {
    out.BeginObject();
    for (const auto& [name, inner] : value.Members()) {
      out.Key(name);
      Rewrite(inner, sweep, key, name, out);
    }
    out.EndObject();
  } else {
    out.Raw(value.Dump());
  }
}

// The key's built-in text with every number in it replaced, or nothing for a text without numbers.
std::optional<std::string> Swept(const std::string& key, const std::string& sweep) {
  const std::string& builtIn = kit::Pellora::builtInConfig().Text(key);
  if (builtIn.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  JsonWriter out;
  Rewrite(Json::Parse(builtIn), sweep, key, "", out);
  return out.text() == Json::Parse(builtIn).Dump() ? std::nullopt : std::optional(out.text());
}

// At their largest, a switch turns its feature off and a level's steps are all perk picks, which would hide the
// screens that read the rest.
bool HidesTheRest(const std::string& key) {
  return BoundsOf(key).most == std::numeric_limits<int>::max() || key.starts_with("scenario");
}

class RemoteNumbers : public driver::Fixture<driver::Bot>, public testing::WithParamInterface<const char*> {};

TEST_P(RemoteNumbers, AreTakenOrReportedAndTheGameStillPlays) {
  const std::string sweep = GetParam();
  Start();
  std::vector<std::string> swept;
  for (const std::string& key : kit::PelloraGameConfig::NumberKeys()) {
    if (sweep == kLargest && HidesTheRest(key)) continue;
    SetConfigJson(key, NumberText(sweep, key, ""));
    swept.push_back(key);
  }
  for (const std::string& key : kit::PelloraGameConfig::JsonKeys()) {
    if (sweep == kLargest && HidesTheRest(key)) continue;
    if (const auto text = Swept(key, sweep)) {
      SetConfigJson(key, *text);
      swept.push_back(key);
    }
  }
  Kill();
  expectedReport = kDamaged;
  carelessness = 0.5;
  SetLevel(kLevel);
  Boot();
  const auto errors = ReportedErrors(*this);
  OpenBooks();
  // The bot leaves them by itself.
  for (const char* screen : {"upgrade", "tab_shop"}) {
    if (CanTap(screen)) Tap(screen);
  }
  FinishLevels(2);
  Audit();

  const auto& config = kit::Pellora::gameConfig();
  const auto texts = kit::PelloraGameConfig::JsonKeys();
  for (const std::string& key : swept) {
    SCOPED_TRACE(key);
    const auto reports = std::ranges::count_if(
        errors, [&key](const std::string& error) { return error.find('"' + key + '"') != std::string::npos; });
    EXPECT_LE(reports, 1);
    const bool outside = std::ranges::find(texts, key) != texts.end()
                             ? OutOfBounds(key, Json::Parse(config.Text(key))).has_value()
                             : OutOfBounds(key, config.Number(key)).has_value();
    if (outside) EXPECT_EQ(reports, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Configuration, RemoteNumbers,
                         testing::Values("0", "-1", "2147483648", "1e300", "1000000000", kLargest));

struct HugeTexts {
  std::size_t bytes;
  // Every text when empty.
  std::vector<std::string> keys;
};

// The key's text, `bytes` long: a plain text of words; a JSON text as built in, with the text of its VIP offer or
// spaces to make up the length.
std::string HugeText(const std::string& key, std::size_t bytes) {
  const std::string words = [bytes] {
    std::string text;
    while (text.size() < bytes) text += "word ";
    return text;
  }();
  const auto texts = kit::PelloraGameConfig::JsonKeys();
  if (std::ranges::find(texts, key) == texts.end()) {
    return key == "privacy_policy_url" ? "https://example.invalid/" + words : words;
  }
  const std::string& builtIn = kit::Pellora::builtInConfig().Text(key);
  if (key != "vipSettings") return builtIn + std::string(bytes, ' ');
  std::string vip = builtIn;
  const std::string_view bottom = "\"GET MEMBERSHIP NOW!\"";
  return vip.replace(vip.find(bottom), bottom.size(), engine::ToJson(words));
}

void PrintTo(const HugeTexts& texts, std::ostream* out) { *out << texts.bytes << " bytes"; }

class RemoteTexts : public driver::Fixture<driver::Bot>, public testing::WithParamInterface<HugeTexts> {};

// Once, a huge VIP text held up the tap that opened its screen for seconds.
TEST_P(RemoteTexts, AreReportedAndTheBuiltInTextsStandOnEveryScreen) {
  const auto& [bytes, only] = GetParam();
  const auto keys = only.empty() ? kit::PelloraGameConfig::TextKeys() : only;
  Start();
  for (const std::string& key : keys) SetConfigJson(key, engine::ToJson(HugeText(key, bytes)));
  Kill();
  expectedReport = kDamaged;
  // Below the level at which the offer opens by itself.
  SetLevel(4);
  Boot();

  const auto errors = ReportedErrors(*this);
  for (const std::string& key : keys) {
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr('"' + key + '"')).Times(1)) << key;
  }
  EXPECT_EQ(errors.size(), keys.size());
  const Settings& settings = Game::Instance()->Settings();
  const auto& builtIn = kit::Pellora::builtInConfig();
  EXPECT_EQ(settings.Remote().Vip_buy_description(), builtIn.vip_buy_description);
  EXPECT_EQ(settings.Vip().vipDialogBottomDescriptionText, "GET MEMBERSHIP NOW!");

  Tap("tab_shop");
  Wait(1);
  Tap("get_vip_offer");
  Wait(1);
  EXPECT_TRUE(Sees("GET MEMBERSHIP NOW!"));
  Tap("get_vip");
  WaitForButton("vip_purchase");
  EXPECT_TRUE(Sees("Subscription Terms:"));
  Tap("vip_close");
  Wait(1);
  FinishLevels(2);
  Audit();
}

INSTANTIATE_TEST_SUITE_P(Configuration, RemoteTexts,
                         testing::Values(HugeTexts{std::size_t{1} << 20U, {}},
                                         HugeTexts{std::size_t{50} << 20U, {"vip_buy_description", "vipSettings"}}));

}  // namespace
}  // namespace game
