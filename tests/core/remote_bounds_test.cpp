// Every remote number and every number in a remote table, set to what an attacker would try and to the largest that
// its key accepts. The game must boot and play, report each value that it cannot take, and never overflow: the
// sanitizers stop the run at the first overflow.
#include "core/config/remote_bounds.hpp"

#include <fmt/format.h>
#include <limits>

#include "core/game.hpp"
#include "driver/bot.hpp"
#include "driver/fixture.hpp"
#include "driver/reports.hpp"
#include "engine/data/json.hpp"
#include "kit/pellora.hpp"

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

}  // namespace
}  // namespace game
