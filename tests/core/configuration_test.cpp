/*
 * Feeds the game damaged, extreme and unusual configuration and checks which value ends up in use
 * and what is reported. Values are laid over the built-in ones while the game starts, so each test
 * sets them before Launch or Boot and reads the outcome from the settings and the list of reported
 * errors. The common rule is that a bad value costs only its own key, which falls back to the
 * built-in value and is reported once. The last tests parse reminder conditions and let a rule run
 * against the clock and the level.
 */
#include "core/conditions/scenario_conditions_parser.hpp"
#include "core/config/remote_bounds.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "driver/reports.hpp"
#include "economy/hearts/heart_system_data.hpp"
#include "engine/data/json.hpp"
#include "kit/pellora.hpp"
#include "level/master/master_mode.hpp"
#include "monetisation/store/store_settings.hpp"
#include "monetisation/vip/vip_settings.hpp"
#include "perks/perks.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Configuration = GameTest;

TEST_F(Configuration, TheDocumentIsLaidOverTheDefaultsAndAMistakeCostsOnlyItsKey) {
  // Mixes mistakes with good values: a word and a fraction where whole numbers belong, a number
  // where a text belongs, and unknown keys. A JSON setting may come as an object or as a text that
  // holds one, and both forms must be taken.
  setup.remoteDocument = R"({"initial_coins": "lots", "initial_gems": 4, "no_such_key": 1, "maskOverlayDelay": 3,
      "booster_move_amount": 2.5, "hardLevelsList": {"values": [1]}, "rateAppSettings": "{\"values\": [2, 3]}",
      "perks_info": 7, "other_key": {"values": [1, 2]}})";
  // The warnings are written during the launch, so the capture has to begin before it.
  testing::internal::CaptureStderr();
  Launch();
  const std::string warnings = testing::internal::GetCapturedStderr();
  for (const char* key : {"initial_coins", "no_such_key", "booster_move_amount", "perks_info", "other_key"}) {
    EXPECT_THAT(warnings, HasSubstr(key));
  }
  for (const char* key : {"no_such_key", "other_key"}) {
    // The first and the last place found are the same only if the key is named once.
    EXPECT_EQ(warnings.find(key), warnings.rfind(key)) << "named more than once: " << key;
  }

  const auto& config = kit::Pellora::gameConfig();
  EXPECT_EQ(config.initial_coins, 200);
  EXPECT_EQ(config.booster_move_amount, 3);
  EXPECT_EQ(config.perks_info, kit::Pellora::builtInConfig().perks_info);
  EXPECT_EQ(config.initial_gems, 4);
  EXPECT_EQ(config.maskOverlayDelay, 3);
  // The object is written out again without spaces, while the text two lines further on is kept
  // exactly as it came, space included.
  EXPECT_EQ(config.hardLevelsList, R"({"values":[1]})");
  EXPECT_EQ(config.rateAppSettings, R"({"values": [2, 3]})");
  EXPECT_EQ(config.debug_isEnabled, 1);
}

TEST_F(Configuration, ThePlayersDocumentTurnsTheDeveloperToolsOff) {
  Launch();
  EXPECT_EQ(kit::Pellora::gameConfig().debug_isEnabled, 0);
}

// The parameter is the text put into every JSON key: one is cut off in the middle, the other is
// valid JSON but a bare number.
class DamagedTexts : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedTexts, InEveryJsonKeyAreReportedOnceAndALevelStillPlays) {
  const auto keys = kit::PelloraGameConfig::JsonKeys();
  for (const std::string& key : keys) SetConfig(key, GetParam());
  // Plays a whole stage as well, since some settings may be read only after the boot and must
  // neither fail there nor be reported again.
  BootAtLevel(30);
  WinStage();

  const auto errors = ReportedErrors(*this);
  // The quotes are part of the search, so a key whose name is contained in a longer one is not
  // counted twice.
  for (const std::string& key : keys) EXPECT_THAT(errors, Contains(HasSubstr('"' + key + '"')).Times(1));
  EXPECT_EQ(errors.size(), keys.size());
}
INSTANTIATE_TEST_SUITE_P(Configuration, DamagedTexts, testing::Values(R"({"values": [1, )", "12"));

TEST_F(Configuration, TextsThatParseButCannotBeUsedGiveWayToTheBuiltInOnes) {
  // All of these parse, but hold a value that makes no sense, a list that is empty or of the wrong
  // length, or the wrong kind of value.
  const std::pair<std::string, const char*> unusable[] = {
      {"heart_system_data", R"({"_cooldownSize": 0, "_maxHearts": 9})"},
      {"vipSettings", R"({"showClaimDialogCooldownSec": -5, "durationSec": 60})"},
      {"inapp_pricing", R"({"inapp_coins_values": [1, 2, 3, 4], "inapp_multipliers": [2]})"},
      {"rateAppSettings", R"({"values": [20]})"},
      {"progressionReward", R"({"RewardsProgressSizes": [3], "ChestRewards": [[1, 1, 1, 1]]})"},
      {"levelCompleteGemReward", R"({"GemReward": []})"},
      {"puzzle_campaign_uids", R"({"patterns": []})"},
      {"startNewLocationSettings", R"({"resourceToGet": 9})"},
      {"tilesReminders", R"({"conditionsSets": 5})"},
  };
  for (const auto& [key, text] : unusable) SetConfigJson(key, text);
  Boot();

  for (const auto& [key, text] : unusable) EXPECT_THAT(ReportedErrors(*this), Contains(HasSubstr(key)).Times(1));
  const Settings& settings = Game::Instance()->Settings();
  // The whole text is given up, not just its bad field: _maxHearts stays 5 although the refused
  // text said 9.
  EXPECT_EQ(settings.Hearts().MaxHearts(), 5);
  EXPECT_EQ(settings.Vip().showClaimDialogCooldownSec, 86400);
  EXPECT_EQ(settings.Store().CoinsValues(ProductType::Coins4), 2250);
}

// Prices this large once overflowed the gems that a location is reckoned to need, which put a player of level 12 into
// master mode.
TEST_F(Configuration, ANumberOutsideItsBoundsIsReportedAndTheBuiltInValueStands) {
  std::string prices;
  // Fifteen entries with two prices each far above the limit of 100000.
  for (int prop = 0; prop < 15; ++prop) prices += std::string(prop ? "," : "") + "[1000000000, 1000000000, 0, 0]";
  SetConfigJson("location_upgrades",
                R"({"upgrade_data": [{"location_id": "PARK", "prices": [)" + prices + R"(], "tasks": [[1]]}]})");
  SetConfig("initial_coins", 2'000'000);
  SetConfig("maskOverlayDelay", 1e30f);
  SetConfig("header_position_threshold", -0.5f);
  SetLevel(12);
  Boot();

  const auto errors = ReportedErrors(*this);
  EXPECT_THAT(errors, Contains(HasSubstr("\"location_upgrades\" is damaged and its built-in value is used: "
                                         "upgrade_data[0].prices[0][0] is 1000000000, outside 0 to 100000")));
  EXPECT_THAT(errors, Contains(HasSubstr("\"initial_coins\" is damaged and its built-in value is used: the value is "
                                         "2000000, outside 0 to 1000000")));
  // One error for each of the four settings. Thirty prices are out of bounds, but only the first
  // is named.
  EXPECT_EQ(errors.size(), 4U);
  const IRemoteSettings& remote = Game::Instance()->Settings().Remote();
  EXPECT_EQ(remote.Initial_coins(), 200);
  EXPECT_EQ(remote.MaskOverlayDelay(), 2.0f);
  EXPECT_EQ(remote.Header_position_threshold(), 0.97f);
  EXPECT_EQ(remote.Location_upgrades(), kit::Pellora::builtInConfig().location_upgrades);
  EXPECT_FALSE(MasterMode::IsMasterMode());
  // The stored level counts from zero, so 12 is shown as 13.
  EXPECT_TRUE(Sees("Level 13"));
}

// Each text at its bound is taken, and one character more is reported and gives way to the built-in text. The letters
// take two bytes, so that the bounds count characters.
TEST_F(Configuration, ATextLongerThanItsBoundIsReportedAndTheBuiltInTextStands) {
  const auto letters = [](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "\u00e9";
    return text;
  };
  Start();
  // Copied, because the game that it comes from is stopped on the next line.
  const kit::PelloraGameConfig builtIn = kit::Pellora::builtInConfig();
  Kill();
  const std::string address = "https://example.invalid/";
  const auto vipWith = [&builtIn](const std::string& bottom) {
    std::string vip = builtIn.vipSettings;
    // From here on this name means the sentence to be replaced and hides the configuration of the
    // same name, which the line above still uses.
    const std::string_view builtIn = "GET MEMBERSHIP NOW!";
    return vip.replace(vip.find(builtIn), builtIn.size(), bottom);
  };
  // The first round puts every text exactly at its bound, the second one character past it.
  for (const std::size_t over : {0, 1}) {
    SCOPED_TRACE(over);
    const std::string description = letters(LongestText("vip_buy_description") + over);
    const std::string& locations = builtIn.location_sequence;
    // The filler makes up the difference to the bound, less one for the comma, so that the whole
    // is 1000 characters long, or 1001.
    const std::string sequence =
        locations + "," + std::string(LongestText("location_sequence") - locations.size() - 1 + over, 'A');
    const std::string policy = address + std::string(LongestText("privacy_policy_url") - address.size() + over, 'a');
    const std::string bottom = letters(kLongestTextInJson + over);
    // Spaces after the JSON change its length but not its meaning, so only the bound can cause a
    // refusal. The line that sets it cuts the text to the exact length.
    const std::string perks = builtIn.perks_info + std::string(LongestText("perks_info") + over, ' ');
    SetConfig("vip_buy_description", description);
    SetConfig("location_sequence", sequence);
    SetConfig("privacy_policy_url", policy);
    SetConfig("vipSettings", vipWith(bottom));
    SetConfig("perks_info", perks.substr(0, LongestText("perks_info") + over));
    Boot();

    const auto errors = ReportedErrors(*this);
    const IRemoteSettings& remote = Game::Instance()->Settings().Remote();
    if (over == 0) {
      EXPECT_THAT(errors, testing::IsEmpty());
      EXPECT_EQ(remote.Vip_buy_description(), description);
      EXPECT_EQ(remote.Location_sequence(), sequence);
      EXPECT_EQ(remote.Privacy_policy_url(), policy);
      EXPECT_EQ(Game::Instance()->Settings().Vip().vipDialogBottomDescriptionText, bottom);
    } else {
      // The order is part of the check: the plain texts come first, and the one inside the VIP
      // settings, which is found only after parsing, comes last.
      EXPECT_THAT(errors, ElementsAre(HasSubstr("\"location_sequence\" is damaged and its built-in value is used: "
                                                "the text has more than 1000 characters"),
                                      HasSubstr("\"vip_buy_description\" is damaged and its built-in value is used: "
                                                "the text has more than 1200 characters"),
                                      HasSubstr("\"privacy_policy_url\""), HasSubstr("\"perks_info\""),
                                      HasSubstr("\"vipSettings\" is damaged and its built-in value is used: "
                                                "vipDialogBottomDescriptionText has more than 200 characters")));
      EXPECT_EQ(remote.Vip_buy_description(), builtIn.vip_buy_description);
      EXPECT_EQ(remote.Location_sequence(), builtIn.location_sequence);
      EXPECT_EQ(remote.Privacy_policy_url(), builtIn.privacy_policy_url);
      EXPECT_EQ(Game::Instance()->Settings().Vip().vipDialogBottomDescriptionText, "GET MEMBERSHIP NOW!");
    }
    // Ends this run, so that the next round boots with its own texts.
    Quit();
  }
}

// What the game ships stays within the bounds, with room to spare.
TEST_F(Configuration, TheBuiltInAndShippedTextsAreWithinTheirBounds) {
  Start();
  const auto& builtIn = kit::Pellora::builtInConfig();
  for (const std::string& key : kit::PelloraGameConfig::TextKeys()) {
    // The size is in bytes, which is never less than the number of characters, so doubling it
    // leaves at least half of the bound unused.
    EXPECT_LE(builtIn.Text(key).size() * 2, LongestText(key)) << key;
  }
  for (const std::string& key : kit::PelloraGameConfig::JsonKeys()) {
    EXPECT_EQ(OutOfBounds(key, engine::Json::Parse(builtIn.Text(key))), std::nullopt) << key;
  }
  // The shipped documents are laid over the built-in values, so they have to keep the same bounds,
  // both in length and in range.
  for (const char* document : {"config/player.json", "config/developer.json"}) {
    for (const auto& [key, value] : engine::Json::Parse(Assets().Read(document)).Members()) {
      if (value.kind() == engine::Json::Kind::String) EXPECT_EQ(TooLong(key, value.AsString()), std::nullopt) << key;
      EXPECT_EQ(OutOfBounds(key, value), std::nullopt) << key;
    }
  }
}

// Unlike an unusable value, a missing refill is only reported: the duration of 60 from the given
// text stays, and the refill keeps its default price of 80.
TEST_F(Configuration, VipSettingsWithoutARefillStayInUse) {
  SetConfigJson("vipSettings", R"({"showClaimDialogCooldownSec": 10, "durationSec": 60})");
  Boot();
  EXPECT_THAT(ReportedErrors(*this), ElementsAre(HasSubstr("VIPSettings validation failed")));
  EXPECT_EQ(Game::Instance()->Settings().Vip().durationSec, 60);
  EXPECT_EQ(Game::Instance()->Settings().Vip().spyGlassesRefillment.price->count, 80);
}

TEST_F(Configuration, ReminderConditionsThatDoNotParseAreReportedAndLeftOut) {
  Launch();
  // Each condition breaks one rule: a parameter where none is taken, an unknown type, a word for a
  // number, a missing number, and two comparisons that do not exist.
  const std::pair<ScenarioCondition, const char*> refused[] = {
      {{"Idle", {"5"}}, "can't parse condition type Idle"},
      {{"7", {}}, "not supported scenario condition type"},
      {{"NoInputTime", {"soon"}}, "parameters for condition NoInputTime."},
      {{"ItemsInBeltCount", {"MoreOrEquals"}}, "parameters for condition ItemsInBeltCount."},
      {{"ItemsInBeltCount", {"6", "1"}}, "parameters for condition ItemsInBeltCount."},
      {{"FreeSlotsInBeltCount", {"less", "1"}}, "parameters for condition FreeSlotsInBeltCount."},
  };
  for (const auto& [condition, error] : refused) {
    EXPECT_EQ(ScenarioConditionsParser::Parse(condition), nullptr);
    // The errors pile up over the loop, so the newest one is the one to look at.
    EXPECT_THAT(ReportedErrors(*this).back(), HasSubstr(error));
  }

  // Types may be given by number as well as by name, and a number may have spaces and a plus sign.
  // An unknown perk loses its whole rule, while an unknown condition is dropped from a rule that
  // stays.
  const auto rules = ScenarioConditionsParser::ParseConditions(
      std::vector<DataLayer::PerkConditionsPair>{{"PERK_NONSENSE", {}}, {"101", {{"Idle", {}}, {"2", {"5", " +1 "}}}}});
  ASSERT_EQ(rules.size(), 1U);
  EXPECT_EQ(rules[0]._perkType, PERKS::PERK_BOOSTER_SHUFFLE);
  ASSERT_EQ(rules[0]._conditions.size(), 1U);
  EXPECT_EQ(rules[0]._conditions[0]->Type(), ScenarioConditionType::FreeSlotsInBeltCount);
}

TEST_F(Configuration, ARuleHoldsWhenThePlayerIsIdleWithinItsLevels) {
  SetLevel(15);
  Boot();
  const auto rule = ScenarioConditionsParser::ParseConditions(
      std::vector<ScenarioCondition>{{"NoInputTime", {"5"}}, {"CurrentLevel", {"0", "15"}}});
  // A tap that hits nothing still counts as input, so the five seconds start here. 4.8 is too
  // early and 5.1 is enough.
  TapAt({5, 900});
  Wait(4.8);
  EXPECT_FALSE(AllHold(rule));
  Wait(0.3);
  EXPECT_TRUE(AllHold(rule));
  // The upper level belongs to the range: the rule held at 15, and 16 alone ends it, though the
  // player is still idle.
  Game::Instance()->EditableData().ProfileEditable().SetCampaignLevel(16);
  EXPECT_FALSE(AllHold(rule));
}

}  // namespace
}  // namespace game
