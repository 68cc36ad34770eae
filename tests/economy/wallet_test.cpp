/*
 * Checks the wallet's arithmetic and how its amounts reach the header. A pending amount is already
 * in the wallet but held back from the counter, so the header shows the wallet less what is still
 * to fly in, and never below zero. When a flight lands, or is cut short, the counter catches up.
 */
#include <limits>

#include "economy/economy_fixture.hpp"
#include "economy/flights/pending_resource_model.hpp"
#include "economy/flights/reward_panel.hpp"
#include "economy/level_end/session_record.hpp"
#include "economy/wallet/currency.hpp"
#include "economy/wallet/resources_model.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "ui/frame/header_controls.hpp"

namespace game {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

using WalletRules = EconomyTest;

TEST_F(WalletRules, AChangeIsRefusedBelowZeroAndSaturatesAtTheTop) {
  struct Case {
    int held, removed;
    bool accepted;
    int left;
    std::vector<int> announced;
  };
  // A negative removal adds. Removing -10 from two below the top gains only 2, and the
  // announcement carries that real change and not the request. The smallest int has no positive
  // counterpart in an int, so negating it needs care. Removing 0 succeeds without an announcement.
  for (const Case& each : {Case{5, 5, true, 0, {-5}}, Case{4, 5, false, 4, {}}, Case{0, 0, true, 0, {}},
                           Case{kMost - 2, -10, true, kMost, {2}}, Case{1, kLeast, true, kMost, {kMost - 1}}}) {
    ResourcesModel wallet;
    wallet.Add(ResourceType::Coin, each.held, ResourceFlow::DEBUG);
    std::vector<int> announced;
    // Subscribed after the opening amount was added, so that change is not among those announced.
    wallet.OnResourceChanged.Add(wallet, [&](ResourceType, ResourceFlow, int delta) { announced.push_back(delta); });

    EXPECT_EQ(wallet.TryRemove(ResourceType::Coin, each.removed, ResourceFlow::PLAY_ON), each.accepted);
    EXPECT_EQ(wallet.Get(ResourceType::Coin), each.left);
    EXPECT_EQ(announced, each.announced);
  }
}

TEST_F(WalletRules, ANegativeSavedAmountIsReportedAndLoadsAsNothing) {
  Own(-10, 5);
  Boot();
  EXPECT_EQ(Coins(), 0);
  const auto errors = Analytics("custom_error");
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_TRUE(std::ranges::any_of(errors[0].texts, [](const std::string& text) {
    return text.find("Not enough resources to remove: we have Coin = 0, delta is -10") != std::string::npos;
  }));
}

TEST_F(WalletRules, AStoredCountIsNeitherSavedNorCalledBackBelowZero) {
  Boot();
  int calls = 0;
  Currency::Add(3, "tokens", [&] { ++calls; });
  // Taking 5 from 3 is refused as a whole: the count stays at 3 and the callback is not run.
  Currency::Add(-5, "tokens", [&] { ++calls; });
  EXPECT_EQ(Currency::Get("tokens"), 3);
  EXPECT_EQ(calls, 1);
}

using RewardHeader = EngineTest;

TEST_F(RewardHeader, AGradientSwitchedOnAgainWhileFadingOutStays) {
  Node& header = AddCanvas(SceneRoot(), "header", 0);
  const auto panel = header.Add<Reward_Panel>();
  panel->gradient = AddImage(header, "gradient", place::Fill(), {});
  panel->Gradient_Toggle(false);
  // This stops partway through the fade. The half second after switching on again is long enough
  // for the old fade to end, which must not switch the gradient off.
  Wait(0.2);
  panel->Gradient_Toggle(true);
  Wait(0.5);
  EXPECT_TRUE(panel->gradient->node().IsActive());
  EXPECT_EQ(panel->gradient->color.a, 1);

  panel->Gradient_Toggle(false);
  Wait(0.5);
  EXPECT_FALSE(panel->gradient->node().IsActive());
}

class Flights : public EconomyTest {
 protected:
  static PendingResourceModel& Pending() { return Game::Instance()->PendingResourceModel(); }
  // Reads the number drawn in the header, which may lag behind the wallet while coins are pending.
  static int HeaderCoins() {
    return std::stoi(HeaderControls::instance->elements[HeaderControls::kCoins]->GetInChildren<Text>()->text());
  }
};

TEST_F(Flights, ALevelsGainsArriveInTheHeaderOneByOne) {
  Own(20, 5);
  SetLevel(kCostlyLevel);
  // The 20 coins owned are fewer than the 30 of the session, so the header starts at 0 and not at
  // -10.
  Preferences().SetString(A::SESSION_DATA, R"({"_sessionCoins":30,"_sessionGems":2})");
  Boot();
  RunUntil([] { return HeaderCoins() == 0; });
  EXPECT_FALSE(SessionRecord::Load());

  std::set<int> seen;
  // Collects each number shown until 20 appears. Having 21 different values means that 0 to 20
  // were all seen and none was skipped.
  RunUntil([&] { return *seen.insert(HeaderCoins()).first == 20; });
  EXPECT_EQ(seen.size(), 21U);
}

TEST_F(Flights, ACounterNeverFallsBelowZeroAndEndsOnTheWalletsAmount) {
  using enum PendingResourcePlacement;
  Own(100, 5);
  SetLevel(kCostlyLevel);
  Boot();
  WaitForButton("coins");

  // All 100 coins are held back, so the header shows 0. Spending 30 leaves 70 in the wallet
  // against 100 pending, which would be -30 without the limit.
  Pending().CreatePendingResourceHolders(InApp, ResourceType::Coin, 3, 100);
  EXPECT_EQ(HeaderCoins(), 0);
  Wallet().Remove(ResourceType::Coin, 30, ResourceFlow::DEBUG);
  EXPECT_EQ(HeaderCoins(), 0);
  Pending().TerminateAt(InApp);
  EXPECT_EQ(HeaderCoins(), 70) << "terminated while still waiting";

  Pending().CreatePendingResourceHolders(LocationUnlock, ResourceType::Coin, 2, 10);
  // With no counter to fly to, the coins must be released at once, or the header would stay at 60.
  Pending().TriggerPendingResourceHoldersForPlacement(kZero, LocationUnlock, ResourceType::Coin, false);
  EXPECT_EQ(HeaderCoins(), 70) << "triggered with no counter to fly to";

  Pending().CreatePendingResourceHolders(Home, ResourceType::Coin, 2, 10);
  // Leaving the map ends flights that were never triggered, so their 10 coins must not stay held
  // back.
  EnterLevel();
  EXPECT_EQ(Pending().GetResourceValue(ResourceType::Coin), 70) << "the map was left before they flew";
}

}  // namespace
}  // namespace game
