/*
 * Checks the rules behind the order of locations, upgrade options, camera framing, character looks
 * and prices. The first tests build plain values and call a rule directly, with no game running.
 * The price tests launch the game first, then set a purse or a profile and ask its models what the
 * player can afford.
 */
#include <gmock/gmock.h>

#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "engine/data/records.hpp"
#include "meta/camera/framing.hpp"
#include "meta/characters/char_randomizer.hpp"
#include "meta/home_fixture.hpp"
#include "meta/upgrades/upgrades_model.hpp"

namespace game {
namespace {

using testing::ElementsAre;

TEST(LocationOrder, AChangedSequenceKeepsTheReachedLocationsInFront) {
  Location_Model model;
  model.Follow("PARK,BURGER,GIFT");
  EXPECT_EQ(ToJson(model),
            R"({"location_first_time":5,"location_old_list":["PARK","BURGER","GIFT"],"location_current":"PARK",)"
            R"("location_string_last":"PARK,BURGER,GIFT","location_progress":["PARK"]})");

  model.location_current = "BURGER";
  model.Follow("PARK,BURGER,GIFT");
  EXPECT_THAT(model.location_progress, ElementsAre("PARK", "BURGER"));

  // PARK and BURGER are reached, so they stay in front although the new sequence drops the one and
  // puts the other last. GIFT and FARM follow in their new order, and BURGER is not repeated.
  model.Follow("GIFT,FARM,BURGER");
  EXPECT_THAT(model.location_old_list, ElementsAre("PARK", "BURGER", "GIFT", "FARM"));
  EXPECT_EQ(model.IdAfter(model.location_current), "GIFT");
  EXPECT_EQ(model.IdAfter("FARM"), "");
}

TEST(OptionRules, StarsAddUpToTheFinestOptionInEitherOrder) {
  for (const auto& order : {std::array{0, 1, 2}, std::array{0, 2, 1}}) {
    OwnedOptions owned;
    EXPECT_TRUE(owned.IsLocked(order[1]));
    EXPECT_FALSE(owned.CanBuy(order[1]));
    int earned = 0;
    for (const int option : order) {
      EXPECT_TRUE(owned.CanBuy(option));
      // StarsFor depends on what is already owned, so it is asked before the flag is set. In the
      // order 0, 2, 1 the options add 1, 2 and 0 stars; the total is 3 either way.
      earned += owned.StarsFor(option);
      owned.flags[option] = true;
      EXPECT_EQ(earned, owned.Stars());
    }
    EXPECT_EQ(earned, 3);
  }
}

TEST(Framing, DotsOnOneSpotOrOffTheScreenEndUpApartAndInReach) {
  const CameraPose view{.position = {0, 20, -20}, .rotation = {45, 0, 0}, .fov = 40};
  std::vector<Bounds> props(8, {.min = {-1, 0, -1}, .max = {1, 2, 1}});
  props.resize(15, {.min = {40, 0, -1}, .max = {42, 2, 1}});
  const auto dots = framing::PlaceDots(view, props);
  for (std::size_t a = 0; a < dots.size(); ++a) {
    EXPECT_TRUE(framing::kDotArea.Contains(dots[a])) << a;
    for (std::size_t b = 0; b < a; ++b) EXPECT_GE(glm::distance(dots[a], dots[b]), framing::kDotSpacing);
  }
}

TEST(Framing, TheCutsceneMeetsItsKeysAndTurnsTheShortWayHome) {
  const LocationStaging staging{.home = {.position = {0, 9, -9}, .rotation = {40, 10, 0}},
                                .cutscene = {{0, {.position = {8, 2, 0}, .rotation = {10, 320, 0}}},
                                             {3, {.position = {4, 3, -4}, .rotation = {20, 350, 0}}}},
                                .cutscene_move_cam_time = 6};
  EXPECT_LT(glm::distance(framing::CutscenePose(staging, 3).position, Vec3(4, 3, -4)), 0.001f);
  EXPECT_LT(glm::distance(framing::CutscenePose(staging, 5.99f).position, staging.home.position), 0.01f);
  // Between the last key at 3 and the end at 6 the yaw goes from 350 to 10. Halfway, the short way
  // is near 0, while the long way would be near 180.
  EXPECT_LT(std::abs(DeltaAngle(framing::CutscenePose(staging, 4.5f).rotation.y, 0)), 10);
}

using Looks = EngineTest;

TEST_F(Looks, NeighboursNeverShareASkinAndHairLastsUntilAllIsGivenOut) {
  const Wardrobe wardrobe{.skins = {"a", "b", "c"},
                          .hairStyles = {{"bob", {"red", "fair"}}, {"curls", {"dark", "grey"}}}};
  Node::Create("people").Add<Char_Randomizer>();
  std::set<std::string> hair;
  std::string lastSkin;
  for (int i = 0; i < 40; ++i) {
    // Two styles with two textures each make four pairs, so each run of four outfits must use
    // every pair once before one returns.
    if (i % 4 == 0) hair.clear();
    const Outfit outfit = Node::Create("boy").Add<Char_Indiv_Randomizer>(wardrobe, false)->outfit;
    EXPECT_TRUE(hair.insert(outfit.hairStyle + outfit.hairTexture).second) << i;
    EXPECT_NE(std::exchange(lastSkin, outfit.skin), outfit.skin) << i;
    EXPECT_EQ(outfit.eyebrowTexture, outfit.hairTexture);
  }
}

using Prices = HomeTest;

TEST_F(Prices, EveryLocationListsItsFifteenPropsAndCostsItsShareOfTheCampaign) {
  BootHome();
  const std::map<std::string, int> gemsNeeded{{"PARK", 175}, {"BURGER", 205}, {"GIFT", 220}};
  for (const LocationData& location : AllLocations()) {
    SCOPED_TRACE(location.location_id);
    const UpgradesData entry = Upgrades_Manager::Get_UpgradesData(location.location_id);
    // An unknown id gets the SPORT entry, as the end of this test shows, so a location missing
    // from the table would otherwise be judged by another's prices.
    ASSERT_EQ(entry.location_id, location.location_id);
    EXPECT_EQ(entry.PropIds().size(), 15U);
    const bool freeFinest = entry.location_id == "PARK" || entry.location_id == "BURGER";
    int gems = 0;
    for (const auto& row : entry.prices) {
      gems += row[0] + row[1];
      EXPECT_TRUE(row[0] >= 3 && row[0] <= 18 && row[1] >= 1 && row[1] <= 8 && row[2] >= 3 && row[2] <= 5)
          << testing::PrintToString(row);
      EXPECT_EQ(row[3], freeFinest ? 0 : 1);
    }
    EXPECT_EQ(gems, gemsNeeded.contains(entry.location_id) ? gemsNeeded.at(entry.location_id) : 250);
  }
  EXPECT_EQ(Upgrades_Manager::Get_UpgradesData("MOON").location_id, "SPORT");
}

TEST_F(Prices, UntilTheHomeScreenHasPricedTheTasksAnUpgradeCountsAsAffordable) {
  SetPurse(*this, 2, 0);
  Launch();
  RunUntil([] { return Game::IsReady(); });
  // Launch stops short of the home screen, so no task has a price yet. Once they are priced, 2
  // gems fall short of the lowest price, 3.
  EXPECT_TRUE(Game::Instance()->UpgradesModel().IsCheapestAvailableItemAffordable());
  WaitForHome(*this);
  EXPECT_FALSE(Game::Instance()->UpgradesModel().IsCheapestAvailableItemAffordable());
}

TEST_F(Prices, ALongSessionIsSentHomeOnlyWhenTheDearestUpgradeIsAffordable) {
  SetPurse(*this, 10, 0);
  BootHome();
  IUpgradesModel& model = Game::Instance()->UpgradesModel();
  UserProfile& profile = Game::Instance()->EditableData().ProfileEditable();
  struct Case {
    int level, played, dearest;
    bool next;
  };
  // With 10 gems, the answer in these cases is no only at level 11 with six levels played and a
  // dearest price within the purse. A price of 11 is out of reach, and a price of 0 holds nobody
  // back.
  for (const Case each :
       {Case{10, 6, 10, true}, {11, 5, 10, true}, {11, 6, 10, false}, {11, 6, 11, true}, {11, 6, 0, true}}) {
    profile.SetCampaignLevel(each.level);
    profile.SetCompletedLevelsAfterGameStart(each.played);
    model.SetPriceOfMostExpenciveAvailableItem(each.dearest);
    EXPECT_EQ(model.CanGoToNextPuzzle(), each.next) << each.level << " " << each.played << " " << each.dearest;
  }
}

}  // namespace
}  // namespace game
