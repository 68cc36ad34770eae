// Each stored key of a lived-in save is damaged in turn. The game must boot, play, and keep the rest.
#include <limits>
#include <regex>

#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "driver/bot.hpp"
#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "level/scenario/scenario_runner.hpp"

namespace game {
namespace {

enum class Damage { WrongKind, CutShort, Huge, Negative };
constexpr int kLevel = 14;
// Each test takes every so-manyth key, so that they can run side by side.
constexpr int kShares = 3;

// Whole numbers inside texts are damaged too.
void Apply(Damage damage, IPreferences& store, const std::string& key) {
  const std::string text = store.GetString(key, "");
  const bool isText = store.GetString(key, "other") == text;
  if (damage == Damage::WrongKind) return isText ? store.SetInt(key, 7) : store.SetString(key, "seven");
  if (damage == Damage::CutShort) return store.SetString(key, text.substr(0, text.size() / 2));
  const int extreme = damage == Damage::Huge ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  if (!isText) {
    const bool isInt = store.GetInt(key, 0) == store.GetInt(key, 1);
    return isInt ? store.SetInt(key, extreme) : store.SetFloat(key, static_cast<float>(extreme) * 1e29f);
  }
  static const std::regex kNumber(R"((^|[:\[,])-?\d+)");
  store.SetString(key, std::regex_replace(text, kNumber, "$01" + std::to_string(extreme)));
}

class DamagedSave : public driver::Fixture<driver::Bot>, public testing::WithParamInterface<std::tuple<Damage, int>> {
 protected:
  // Left in the middle of a level, with a prop bought and a level's gains not yet shown.
  void LiveIn() {
    carelessness = 0;
    SetLevel(kLevel - 1);
    SetLocationsReached(*this, {"PARK"});
    SetPropDone(*this, "PARK", 3);
    Boot();
    FinishLevels(1);
    EnterLevel();
    TakeUnmatched(1);
    coins = Wallet().Get(ResourceType::Coin);
    _pattern = ScenarioRunner::Instance->parameters->_uid;
    Quit();
  }

  // Of the hundreds of pattern bodies, only the one in play.
  std::vector<std::string> KeysWorthDamaging() {
    std::vector<std::string> keys = Preferences().Keys();
    std::erase_if(keys, [this](const std::string& key) {
      return Preferences().GetString(key, "").find("\"tiles\"") != std::string::npos &&
             key.find(_pattern) == std::string::npos;
    });
    std::ranges::sort(keys);
    return keys;
  }

  int coins = 0;

 private:
  std::string _pattern;
};

TEST_P(DamagedSave, BootsPlaysAndKeepsTheRest) {
  const auto [damage, share] = GetParam();
  LiveIn();
  const std::vector<std::string> keys = KeysWorthDamaging();
  ASSERT_GT(std::ssize(keys), 30);
  const std::filesystem::path folder = Files().Folder();

  for (int i = share; i < std::ssize(keys); i += kShares) {
    const std::string& key = keys[i];
    if (damage == Damage::CutShort && Preferences().GetString(key, "").empty()) continue;
    SCOPED_TRACE(key);
    const driver::ScratchFolder copy;
    std::filesystem::copy(folder, copy.path());
    driver::Bot player(copy.path());
    Apply(damage, player.Preferences(), key);
    if (damage == Damage::Negative)
      player.expectedReport = "= 0, delta is " + std::to_string(std::numeric_limits<int>::min());
    try {
      player.Boot();
      if (key != A::CURRENT_LEVEL) EXPECT_EQ(Game::Instance()->Data().Profile().CampaignLevel(), kLevel);
      if (key != "money_currency") EXPECT_EQ(Wallet().Get(ResourceType::Coin), coins);
      player.carelessness = 0;
      player.FinishLevels(1);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    player.Kill();
    player.TakeErrors();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedSave,
                         testing::Combine(testing::Values(Damage::WrongKind, Damage::CutShort, Damage::Huge,
                                                          Damage::Negative),
                                          testing::Range(0, kShares)));

}  // namespace
}  // namespace game
