/*
 * Follows a membership from the offer through purchase, daily claims, renewal and cancellation, by
 * moving the clock between launches or while the game is away. Membership supplies the steps and
 * keeps a running total of the coins claimed, which is checked against the wallet at each claim
 * and each time none is due. Further tests cover kills and failures during the purchase, the
 * remote texts and policy address, and the offer that appears by itself. The last one checks the
 * schedule's arithmetic without starting the game.
 */
#include "core/data/v.hpp"
#include "core/time/time_utils.hpp"
#include "monetisation/shopper.hpp"
#include "monetisation/vip/claim_schedule.hpp"
#include "monetisation/vip/i_vip_model.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
constexpr double kDay = TimeUtils::SecondsInDay;

class Membership : public Shopper {
 protected:
  static IVIPModel& vip() { return Game::Instance()->VIPModel(); }

  // Stops with the confirmation open and nothing bought, so that a test can set store conditions
  // before it presses vip_purchase.
  void OpenConfirmation() {
    Boot();
    OpenShopTab();
    Tap("get_vip_offer");
    Tap("get_vip");
    WaitForButton("vip_purchase");
    Wait(0.5);
  }

  void Join() {
    OpenConfirmation();
    Purchase("vip_purchase");
    ExpectClaim(30, "7 DAYS OF VIP LEFT");
  }

  // The wallet is compared before the claim button is tapped, so the coins must have been credited
  // by the time the dialog shows. ExpectNoClaim then compares it again, which proves that the tap
  // itself adds nothing and that no second dialog follows.
  void ExpectClaim(int coins, std::string_view daysLeft) {
    WaitForButton("vip_claim");
    Wait(1);
    EXPECT_TRUE(Sees("+" + std::to_string(coins)) && Sees(daysLeft)) << Describe();
    paid += coins;
    EXPECT_EQ(CoinsGained(), paid);
    Tap("vip_claim");
    ExpectNoClaim();
  }

  void ExpectNoClaim() {
    // Long enough for a late dialog to come up, since absence can be shown only by waiting.
    Wait(8);
    EXPECT_FALSE(CanTap("vip_claim"));
    EXPECT_EQ(CoinsGained(), paid);
  }

  // Coins claimed so far in this test. It must equal the wallet's whole gain, so a test that earns
  // coins in another way cannot use the two Expect methods as they are.
  int paid = 0;
};

TEST_F(Membership, PaysMissedDaysTogetherRenewsAndEndsAfterCancellation) {
  Join();
  EXPECT_TRUE(vip().IsVIPActive() && kit::Pellora::isPremium());
  EXPECT_FALSE(CanTap("get_vip_offer"));
  // The half day puts later checks midway between two payments, clear of the boundary. After three
  // more days the clock is at 3.5, so days 1, 2 and 3 are paid together: 3 * 30 = 90, with 7 - 3 =
  // 4 days left.
  Relaunch(0.5 * kDay);
  ExpectNoClaim();
  Relaunch(3 * kDay);
  ExpectClaim(90, "4 DAYS OF VIP LEFT");
  // Four days have been paid by now, the first one included, at 5 apiece on top of the 3 held at
  // the start.
  EXPECT_EQ(Wallet().Get(ResourceType::SpyGlass), 3 + 4 * 5);
  Away(3 * kDay);
  ExpectClaim(90, "1 DAY OF VIP LEFT");
  // At day 7.5 the first period has ended and been renewed, so the count of days left starts again
  // at 7.
  Away(kDay);
  ExpectClaim(30, "7 DAYS OF VIP LEFT");

  vip().CancelSubscription();
  Tap("store_confirm");
  // Cancelling keeps the paid period running: at day 13.5 the six days 8 to 13 are due, 6 * 30 =
  // 180. One day later the period is over.
  Relaunch(6 * kDay);
  ExpectClaim(180, "1 DAY OF VIP LEFT");
  Relaunch(kDay);
  ExpectNoClaim();
  EXPECT_FALSE(vip().IsVIPActive() || kit::Pellora::isPremium());
}

TEST_F(Membership, ThatEndsWhileTheGameRunsPaysNoMore) {
  Join();
  vip().CancelSubscription();
  Tap("store_confirm");
  Tap("tab_home");
  // Seven days carry the clock past the end of the cancelled period. The days missed within it are
  // not paid afterwards either.
  Away(7 * kDay);
  ExpectNoClaim();
  EXPECT_FALSE(vip().IsVIPActive());
}

TEST_F(Membership, BoughtJustBeforeAKillPaysItsFirstDayAtTheNextLaunchAndTheSecondADayAfterTheCharge) {
  OpenConfirmation();
  // The kill comes about 0.6 seconds after the confirmation, well before the store reports, so the
  // next launch has to find the purchase by itself.
  kit::Pellora::conditions().store.delay = 5;
  Purchase("vip_purchase");
  Kill();
  PassTime(kDay / 2);
  Boot();
  ExpectClaim(30, "7 DAYS OF VIP LEFT");
  EXPECT_TRUE(vip().IsVIPActive());
  EXPECT_EQ(Wallet().Get(ResourceType::SpyGlass), 3 + 5);
  // Adds up to a minute less than a day since the charge, and the next relaunch goes past it. If
  // the schedule ran from the launch that paid the first day, the second payment would still be
  // half a day away.
  Relaunch(kDay / 2 - 60);
  ExpectNoClaim();
  Relaunch(120);
  ExpectClaim(30, "6 DAYS OF VIP LEFT");
}

TEST_F(Membership, ACancelledOrFailedPurchaseLeavesTheConfirmationUsable) {
  OpenConfirmation();
  EXPECT_FALSE(CanTap("tab_home"));
  Purchase("vip_purchase", "store_cancel");
  kit::Pellora::conditions().store.failing = true;
  Purchase("vip_purchase");
  kit::Pellora::conditions().store.available = false;
  // Tapped directly, because without a store no sheet comes up for Purchase to answer.
  Tap("vip_purchase");
  Wait(0.5);
  EXPECT_FALSE(Sees("Processing") || vip().IsVIPActive());
  EXPECT_TRUE(CanTap("vip_purchase"));
  EXPECT_EQ(CoinsGained(), 0);
}

// The button shows for exactly the addresses that a tap would open, and each run reports once why an address does not.
TEST_F(Membership, TakesRemoteTextsAsTheyAreAndOffersOnlyAPolicyThatOpens) {
  // Just {0} and {1} have values, the price and the coins. The unknown, empty and unclosed
  // placeholders have to appear as typed instead of breaking the text.
  SetConfig("vip_buy_description", "{0} for {1} coins {9} {} {0:x");
  struct Case {
    std::string address;
    bool fromEnvironment = false;
    // Empty for one that opens.
    std::string refusal;
  };
  const Case cases[] = {
      {"https://example.invalid/\u00adprivacy", true,
       "holds U+00AD, an invisible formatting character, at character 25 (set by TILEBELT_PRIVACY_URL)"},
      {"HTTPS://EXAMPLE.INVALID/privacy", true},
      {"market://details?id=other", false, "opens the store, not a web page"},
      {"https://example.invalid/privacy policy", false, "holds U+0020, a space, at character 32"},
      {"https://example.invalid/\tprivacy", false, "holds U+0009, a control character, at character 25"},
      {"https://%20/privacy", false, "the host \"%20\" is neither a valid host name nor an IP address"},
      {"https://0x7f000001/privacy", false, "the host \"0x7f000001\" ends in a number"},
      {"https://xn--abc-4q0a.example/privacy", false,
       "the host's label \"xn--abc-4q0a\" is no international name that a strict reader takes"},
      {"https://B\u00dcCHER.example/datenschutz", false},
      {"https://example.invalid/privacy", false}};
  std::size_t reported = 0;
  for (const auto& [address, fromEnvironment, refusal] : cases) {
    SCOPED_TRACE(address);
    if (fromEnvironment) {
      setup.privacyUrl = address;
    } else {
      SetConfig("privacy_policy_url", address);
    }
    OpenConfirmation();
    EXPECT_TRUE(Sees("$4.99 for 30 coins {9} {} {0:x"));
    EXPECT_EQ(CanTap("vip_terms"), refusal.empty());
    // Where the button is hidden, ShowTerms is called directly, so that the refusal is tested on
    // that path too and must neither open the address nor report it twice.
    CanTap("vip_terms") ? Tap("vip_terms") : vip().ShowTerms();
    Wait(0.5);
    std::vector<std::string> reports = ReportedErrors(*this);
    // The reports accumulate over the runs and may concern other settings, so they are narrowed to
    // this key and compared with the count from the previous run.
    std::erase_if(reports,
                  [](const std::string& report) { return report.find("\"privacy_policy_url\"") == std::string::npos; });
    // Fatal on purpose: with a refusal expected, it guarantees that the list is not empty when
    // back() is read.
    ASSERT_EQ(reports.size(), reported + (refusal.empty() ? 0 : 1));
    if (!refusal.empty()) EXPECT_THAT(reports.back(), HasSubstr(refusal));
    reported = reports.size();
    Quit();
  }
  EXPECT_THAT(device.openedLinks,
              ElementsAre("HTTPS://EXAMPLE.INVALID/privacy", "https://B\u00dcCHER.example/datenschutz",
                          "https://example.invalid/privacy"));
}

TEST_F(Membership, IsOfferedByItselfOnceAndShowingItAgainReplacesTheDialog) {
  SetLevel(14);
  Boot();
  // Level 14 is the last one without the offer, and 15 the first with it.
  EXPECT_FALSE(Within(12, [&] { return CanTap("vip_close"); }));
  Quit();
  SetLevel(15);
  Boot();
  WaitForButton("get_vip");
  // Asked for while the dialog is already up. A single tap on vip_close must then leave nothing
  // behind, which a second dialog stacked on the first would fail.
  vip().ShowVIPDialog();
  Wait(1);
  Tap("vip_close");
  Wait(6);
  EXPECT_FALSE(Sees("GET MEMBERSHIP"));
  Relaunch();
  EXPECT_FALSE(Within(8, [&] { return CanTap("vip_close"); }));
}

TEST(ClaimSchedule, CountsSlotsStrictlyBetweenClaimsAndPlansBeyondTheTolerance) {
  const ClaimSchedule schedule{.periodStart = 1000, .cooldown = 100};
  // Slots lie at 1000, 1100, 1200 and so on. Between 1000 and 1300 there are two, 1100 and 1200,
  // as the ends do not count; at 1301 the slot at 1300 joins them. A last claim before the period,
  // or none at all, gives 1.
  EXPECT_EQ(schedule.CalculateRewardsToClaimMultiplier(0, 1000), 1);
  EXPECT_EQ(schedule.CalculateRewardsToClaimMultiplier(1000, 1300), 2);
  EXPECT_EQ(schedule.CalculateRewardsToClaimMultiplier(1000, 1301), 3);
  EXPECT_EQ(schedule.CalculateRewardsToClaimMultiplier(VIPData::kNever, 1301), 1);
  EXPECT_EQ(schedule.NextClaimTime(500), 1000);
  // From 1039 the slot at 1100 is 61 away and is taken. From 1040 it is 60 away, which is too
  // near, so the plan moves on to 1200.
  EXPECT_EQ(schedule.NextClaimTime(1039), 1100);
  EXPECT_EQ(schedule.NextClaimTime(1040), 1200);
  EXPECT_EQ(schedule.NextClaimTime(ClaimSchedule::Year2100UnixTime), VIPData::kNever);
}

}  // namespace
}  // namespace game
