// The perk offer, the backpack and the boosters, judged at every size while they are played.
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/time/time_model.hpp"
#include "driver/looks.hpp"
#include "economy/refills/refill_spyglasses_view.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect.hpp"
#include "monetisation/vip/vip_data.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "perks/perks_fixture.hpp"

namespace game {
namespace {

using enum PERKS;

using PerksLooks = driver::AtEachDisplay<PerksTest>;

bool Overlap(const Box2& a, const Box2& b) { return !a.Intersection(b).IsEmpty(); }

Box2 PixelsOf(const driver::SeenButton& button) { return Box2::Around(button.centre, button.size); }

TEST_P(PerksLooks, TheOfferThePeekAndThePick) {
  BootAtLevel(kLevel);
  WaitForPerkPick();
  Wait(0.8);
  driver::ExpectPresentable(*this, "perk_offer");
  Tap("peek");
  Wait(1.2);
  driver::ExpectPresentable(*this, "perk_peek");
  Tap("perk_card_0");
  // Short enough to catch the picked card still on its way.
  Wait(0.9);
  driver::KeepPicture(*this, "perk_flying");
}

// A member without spyglasses who presses Peek is offered a refill, which leaves that button, the reroll and the cards
// clear.
TEST_P(PerksLooks, TheSpyglassRefillCoversNoneOfTheOffer) {
  // High enough for the reroll button to be part of the offer as well.
  constexpr int kRerollLevel = 30;
  BootAtLevel(kRerollLevel);
  WaitForPerkPick();
  Wait(0.8);
  Hold(ResourceType::SpyGlass, 0);
  // Taken before the refill opens, so the list holds only buttons that were there without it.
  const std::vector<driver::SeenButton> offer = Buttons();
  ASSERT_TRUE(CanTap("peek") && CanTap("perk_cover") && CanTap("reroll")) << Describe();
  const auto view = FindFirst<RefillSpyglassesView>();
  // Two states of the refill: three hours to wait for the free claim, and a claim that is ready
  // now.
  for (const int secondsToFreeClaim : {3 * 3600, 0}) {
    const Game& game = *Game::Instance();
    game.EditableData().VIPEditable().plannedClaimTime = game.TimeModel().UnixTime() + secondsToFreeClaim;
    view->Show();
    view->Init();
    Wait(1.2);
    const Box2 area = RectOf(view->node()).box();
    // Takes two opposite corners of the view from its own space through world and canvas to screen
    // coordinates, the space in which the buttons are measured.
    Box2 strip{FromScreen(CanvasToPixel(view->node().ToWorld(Vec3(area.min, 0)))),
               FromScreen(CanvasToPixel(view->node().ToWorld(Vec3(area.max, 0))))};
    // The conversion may flip an axis and swap the corners. Sorting each component repairs that:
    // (0, 900) and (1080, 700) become (0, 700) and (1080, 900).
    strip = {glm::min(strip.min, strip.max), glm::max(strip.min, strip.max)};
    // Cutting the strip to the screen changes nothing only if no part of it sticks out.
    EXPECT_EQ(strip.Intersection({Vec2(0), screen::Size()}), strip);
    std::vector<driver::SeenButton> own;
    // A button counts as the refill's own if its centre lies in the strip. Without at least one,
    // the pairwise check below would pass without testing anything.
    std::ranges::copy_if(Buttons(), std::back_inserter(own),
                         [&](const driver::SeenButton& button) { return strip.Contains(button.centre); });
    EXPECT_FALSE(own.empty());
    for (const driver::SeenButton& under : offer) {
      EXPECT_FALSE(Overlap(strip, PixelsOf(under))) << under.name;
      // Checked apart from the strip, since a button whose centre is inside may still reach past
      // its edge.
      for (const driver::SeenButton& button : own)
        EXPECT_FALSE(Overlap(PixelsOf(button), PixelsOf(under))) << under.name;
    }
    driver::ExpectPresentable(*this, secondsToFreeClaim > 0 ? "spyglass_refill" : "spyglass_refill_ready");
    view->Close(true);
  }
}

TEST_P(PerksLooks, TheBackpackAndEachBoosterInMotion) {
  Offer({{Card(PERK_BOOSTER_UNDO, 2)}});
  BootAtLevel(kLevel);
  WaitForBoard();
  TakeUnmatched(3);
  TapWhenCalm("backpack");
  Wait(0.6);
  driver::ExpectPresentable(*this, "backpack_open");
  Tap("backpack");
  // Only the first element names std::pair; that fixes the list's type, so the others can be bare
  // braces.
  for (const auto& [button, name] :
       {std::pair{"booster_undo", "undo"}, {"booster_move", "move"}, {"booster_shuffle", "shuffle"}}) {
    TapWhenCalm(button);
    Wait(0.2);
    driver::KeepPicture(*this, std::string("booster_") + name);
    // The next booster may be tapped only after this one has finished, and by then the menu has to
    // respond again.
    AwaitAction();
    EXPECT_TRUE(CanTap("menu")) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, PerksLooks, testing::ValuesIn(driver::kDisplays));

// The cards are laid out alike at every size, so one tall display shows whether each caption fits.
class PerkCards : public PerksTest {
 protected:
  // With a value such as the catalogue gives.
  static PremadePerk Typical(PERKS type) {
    // Discounts are percentages and multipliers are factors; the remaining types keep Card's
    // default of 1.
    if (type == PERK_DISCOUNT_BOOSTER || type == PERK_DISCOUNT_LIFE) return Card(type, 25);
    if (type == PERK_REWARDS_MULTIPLY || type == PERK_REWARDS_MULTIPLY_COINS || type == PERK_REWARDS_MULTIPLY_GEMS) {
      return Card(type, 2);
    }
    return Card(type);
  }
};

TEST_F(PerkCards, EveryPerksCardFits) {
  SetScreen(1080, 2400);
  // Each stage offers two of them uncovered; the left one is taken, so it is never one that ends the offers.
  const std::vector<std::vector<std::pair<PERKS, PERKS>>> levels{
      {{PERK_GEMS, PERK_COINS},
       {PERK_LIFE, PERK_REWARDS_MULTIPLY},
       {PERK_REWARDS_MULTIPLY_COINS, PERK_REWARDS_MULTIPLY_GEMS}},
      {{PERK_BOOSTER_UNDO, PERK_LIFE_ON_LOOSE},
       {PERK_BOOSTER_SHUFFLE, PERK_BOOSTER_ERASE},
       {PERK_EXTRA_BELT_SLOT_STAGE, PERK_DISCOUNT_BOOSTER}},
      {{PERK_DISCOUNT_LIFE, PERK_X2_GEMS_IN_NEXT_STAGE},
       {PERK_COINS_IN_NEXT_STAGE, PERK_LOSE_FREEZE_BOOSTERS},
       {PERK_LOSE_NOTHING, PERK_LOSE_STAGE_NEXT_HARD}},
      {{PERK_EXTRA_BELT_SLOT_LEVEL, PERK_LOSE_FREEZE_BELT_SLOT}, {PERK_LOSE_FREEZE_BACKPACK, PERK_LOSE_PERKS_SKIP}}};
  for (const auto& stages : levels) {
    std::vector<std::vector<PremadePerk>> picks;
    // Only two cards are given for each pick, so the third place is filled with coins and is not
    // compared below.
    for (const auto& [left, right] : stages) picks.push_back({Typical(left), Typical(right)});
    // Has to come before the boot, because the level reads its offers from the configuration. The
    // last entry lists two stages, so that level is left before its third pick.
    Offer(picks);
    BootAtLevel(kLevel);
    for (const auto& [left, right] : stages) {
      WaitForPerkPick();
      Wait(0.8);
      const auto cards = Runner().panelRewardSelection->perksSlots();
      // Makes sure the scripted pair came up in this order; otherwise the picture would be judged
      // under the wrong perks' numbers.
      ASSERT_EQ(std::pair(cards.at(0)->getPerkType(), cards.at(1)->getPerkType()), std::pair(left, right));
      driver::ExpectPresentable(*this,
                                fmt::format("perk_cards_{}_{}", static_cast<int>(left), static_cast<int>(right)));
      PickPerk(0);
      WaitForBoard();
      // The next pair is offered only after the current stage has been finished.
      FinishStage();
    }
    Quit();
  }
}

}  // namespace
}  // namespace game
