// The panels of failing, of hearts and of a level's end, judged at every size while they are played.
#include "driver/looks.hpp"
#include "economy/economy_fixture.hpp"

namespace game {
namespace {

using EconomyLooks = driver::AtEachDisplay<EconomyTest>;

TEST_P(EconomyLooks, TheFailDialogsAndTheRefills) {
  // One heart and 50 coins are chosen so that restart leads to the refill panel instead of
  // reloading the level.
  Own(50, 1);
  BootAtLevel(kCostlyLevel);
  LoseStage();
  Judge("belt_full", "play_on");
  Tap("close");
  Judge("quit", "restart");
  Tap("restart");
  Judge("buy_hearts_in_level", "refill");
  Tap("close");
  WaitForButton("play_on");
  Quit();

  // With no hearts on the map the hearts panel has its advert button to show.
  Own(300, 0, 10);
  SetLevel(kCostlyLevel);
  Boot();
  Tap("hearts");
  Judge("hearts_panel", "watch_advert");
  Tap("close");
  Tap("gems");
  Judge("gems_panel", "play_for_gems");
}

TEST_P(EconomyLooks, TheLevelEndFromTheBannerToTheChest) {
  Own(0, 5);
  BootAtLevel(16);
  WaitForBoard();
  Pack(PERKS::PERK_COINS, 15);
  Pack(PERKS::PERK_BOOSTER_UNDO, 2);
  WinAtOnce();
  WaitForText("Victory!");
  // The waits pick moments in the middle of an animation. Those are only kept as pictures, while
  // screens that have come to rest are judged.
  Wait(0.3);
  driver::KeepPicture(*this, "end_banner");
  Wait(1.2);
  driver::KeepPicture(*this, "end_counting");
  WaitForText("Tap to claim");
  Wait(0.4);
  driver::KeepPicture(*this, "end_fliers");
  // The middle is worked out from the display, because a fixed point would not suit every size.
  TapAt({GetParam().width / 2.0f, GetParam().height / 2.0f});
  Wait(0.8);
  driver::KeepPicture(*this, "end_fliers_landing");
  WaitForButton("claim");
  Wait(1.5);
  driver::ExpectPresentable(*this, "chest_claim");
  Tap("claim");
  WaitForText("Complete!");
  Judge("end_buttons", "next");
}

TEST_P(EconomyLooks, TheKeyAndTheBackpackAreHandedOver) {
  Own(0, 5);
  // These are the wins that complete the key's and the backpack's segments. Quit ends each run so
  // that the next level can boot.
  for (const auto& [level, name] : {std::pair{2, "claim_key"}, {6, "claim_backpack"}}) {
    BootAtLevel(level);
    WinAtOnce();
    WaitForButton("claim");
    // Lets the opening animation settle before the panel is judged.
    Wait(1.5);
    driver::ExpectPresentable(*this, name);
    Tap("claim");
    Wait(0.6);
    driver::KeepPicture(*this, std::string(name) + "_opening");
    Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, EconomyLooks, testing::ValuesIn(driver::kDisplays));

}  // namespace
}  // namespace game
