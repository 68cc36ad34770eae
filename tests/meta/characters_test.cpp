/*
 * Drives walkers along a small route and customers through the home screen's queue, and checks who
 * gets where and when. The walker tests collect arrivals in a list on the fixture and compare it
 * with the expected path. The queue tests watch the live list of customers and hold references
 * that turn false once a customer is gone.
 */
#include <gmock/gmock.h>

#include "meta/characters/character_path_behavior.hpp"
#include "meta/characters/customer_animation_controller.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/home_fixture.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class Walkers : public HomeTest {
 protected:
  Walkers() : route{.waypoints_List = std::vector<Waypoints_Data>(4), .is_Random_Start_Point = false} {
    for (int i = 0; i < 4; ++i) route.waypoints_List[i].position.x = static_cast<float>(i);
  }
  Ref<Character_Path_Behavior> SetOff() {
    const auto walker = Node::Create("walker").Add<Character_Path_Behavior>(route);
    walker->arrived.Add(walker, [this](int point) { visited.push_back(point); });
    return walker;
  }

  Route route;
  std::vector<int> visited;
};

TEST_F(Walkers, TurnBackWhereToldAndForwardsAgainAtTheFirstPoint) {
  Start();
  route.waypoints_List[1].go_back = true;
  SetOff();
  RunUntil([this] { return visited.size() == 8; });
  // The walk starts at point 3 and counts down: 2, then 1, whose go_back turns it up through 2 and
  // 3, round to 0, where it counts down again.
  EXPECT_THAT(visited, ElementsAre(2, 1, 2, 3, 0, 3, 2, 1));
}

TEST_F(Walkers, AFreezeDuringAStopLeavesOneWalkAfterTheRestart) {
  Start();
  route.waypoints_List[3].stand_here_in_idle = true;
  const auto walker = SetOff();
  Wait(0.5);
  walker->Stop_Sequence(1, std::nullopt);
  Wait(0.5);
  EXPECT_FLOAT_EQ(walker->node().position().x, 1);
  walker->Restart_Sequence(1);
  Wait(3.5);
  // The freeze puts the walker at point 1, and the restart goes on to 0 and then 3, where it
  // stands. A second walk left over from the interrupted stop would add arrivals.
  EXPECT_THAT(visited, ElementsAre(0, 3));
}

TEST_F(Walkers, StopAtAPropOnlyOnceItIsBought) {
  BootHome();
  Waypoints_Data& bench = route.waypoints_List[2];
  bench.target_upgrade = 3;
  bench.upgrade_idle_trigger = "cheer1";
  bench.upgrade_idle_time = 10;
  SetOff();
  Wait(2.5);
  EXPECT_THAT(visited, ElementsAre(2, 1));
  Prop(3).Unlock_This_Item();
  // Ten seconds at about a second a leg would give far more than three arrivals if the walker did
  // not now stay at point 2.
  Wait(10);
  EXPECT_THAT(visited, ElementsAre(2, 1, 0, 3, 2));
}

using Queue = HomeTest;

TEST_F(Queue, HoldsTwoMoreThanTheBoughtPropsAndServesFromTheFront) {
  SetPropDone(*this, "PARK", 3);
  BootHome();
  const auto& queue = Que_System::Instance->customersInQue;
  RunUntil([&] { return !queue.empty(); });
  const auto first = queue.front();
  std::size_t longest = 0;
  for (int second = 0; second < 40; ++second) {
    Wait(1);
    longest = std::max(longest, queue.size());
  }
  // One bought prop plus two.
  EXPECT_EQ(longest, 3U);
  EXPECT_FALSE(first);
}

TEST_F(Queue, NobodyLeavesDuringACloseUp) {
  BootHome();
  const auto& queue = Que_System::Instance->customersInQue;
  RunUntil([&] { return !queue.empty(); });
  const auto first = queue.front();
  Tap("upgrade");
  BuyProp(*this, 3);
  Wait(15);
  EXPECT_EQ(queue.front(), first);
  Tap("decline");
  // The 15 seconds in the close-up do not count towards leaving: the front customer stays at least
  // five more after it closes.
  EXPECT_FALSE(Within(5, [&] { return queue.front() != first; }));
  EXPECT_TRUE(Within(10, [&] { return !first; }));
}

TEST_F(Queue, TheMainCharacterCountsDownToItsGranderGreeting) {
  BootHome();
  EXPECT_EQ(Preferences().GetInt("main_char_cooldown", 0), 3);
  Relaunch();
  WaitForHome(*this);
  EXPECT_EQ(Preferences().GetInt("main_char_cooldown", 0), 2);
}

}  // namespace
}  // namespace game
