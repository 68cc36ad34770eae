/*
 * Offers a spyglass refill during a level and checks that it is paid once, leads to the shop when
 * coins are short and yields to the free claim.
 */
#include "core/time/time_model.hpp"
#include "economy/economy_fixture.hpp"
#include "economy/refills/refill_spyglasses_view.hpp"
#include "monetisation/vip/vip_data.hpp"

namespace game {
namespace {

class SpyglassRefill : public EconomyTest {
 protected:
  void Offer(int coins, int secondsToFreeClaim) {
    SetConfig("scenarioRawData", R"({"_scnr":[{"_lvl":1,"steps":[100,0]}]})");
    Own(coins, 5);
    BootAtLevel(kCostlyLevel);
    WaitForPerkPick();
    const Game& game = *Game::Instance();
    // Counted from the game's own clock, which exists only after the boot.
    game.EditableData().VIPEditable().plannedClaimTime = game.TimeModel().UnixTime() + secondsToFreeClaim;
    const auto view = FindFirst<RefillSpyglassesView>();
    view->Show();
    view->Init();
  }
};

TEST_F(SpyglassRefill, IsPaidOnceAndCloses) {
  // The extra minute keeps the label at "2d" while time runs on.
  Offer(160, 2 * 86'400 + 60);
  WaitForText("2d");
  DoubleTap("refill_now");
  Wait(1);
  EXPECT_EQ(Coins(), 80);
  EXPECT_EQ(Wallet().Get(ResourceType::SpyGlass), 5);
  EXPECT_FALSE(Sees("Next refill:"));
}

TEST_F(SpyglassRefill, OffersTheShopWhenShortAndGivesWayToTheFreeClaim) {
  // A refill costs 80, so 79 is one short.
  Offer(79, 10);
  Tap("refill_now");
  Tap("shop_close");
  EXPECT_EQ(Coins(), 79);
  WaitForButton("refill_now");
  WaitForText("Refill is ready:");
  EXPECT_FALSE(CanTap("refill_now"));
}

}  // namespace
}  // namespace game
