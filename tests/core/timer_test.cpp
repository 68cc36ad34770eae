/*
 * Drives a Timer through the fixture's clock and counts its ticks and elapses with two listeners.
 * The fixture starts the timer before each test body, so a test begins with a step already under
 * way and then waits, pauses, stops or leaves.
 */
#include "core/time/timer.hpp"

#include "driver/fixture.hpp"

namespace game {
namespace {

// Like the hearts' timer: ten seconds left of a half-hour period.
class Countdown : public EngineTest {
 protected:
  Countdown() {
    timer.OnTick.Add(timer, [this] { ++ticks; });
    timer.OnElapsed.Add(timer, [this] { ++elapses; });
    timer.Start();
  }

  Timer timer{1, 1800, 10, true};
  int ticks = 0;
  int elapses = 0;
};

TEST_F(Countdown, StepsWithoutDriftAndRestartsWithTheFullDuration) {
  Wait(9.9);
  EXPECT_EQ(elapses, 0);
  // By now 310.05 seconds have run. The timer elapsed at 10, and the 300 since leave 1500 of 1800.
  Wait(300.15);
  EXPECT_EQ(ticks, 310);
  EXPECT_EQ(elapses, 1);
  EXPECT_EQ(timer.GetRemainingTime(), 1500);
}

TEST_F(Countdown, AnAbsenceMakesUpNoStepsButACorrectionElapsesOncePerDuration) {
  Wait(5.1);
  Leave();
  PassTime(3700);
  // Five ticks left 5 seconds, and 5 - 3700 is -3695. Adding 1800 three times gives 1705 and three
  // elapses; the next tick makes it 1704.
  timer.UpdateRemainingTime(-3700);
  Return();
  Wait(0.5);
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(elapses, 3);
  EXPECT_EQ(timer.GetRemainingTime(), 1704);
}

TEST_F(Countdown, PauseAndStopLetTheStepUnderWayTick) {
  timer.Pause();
  Wait(5.5);
  EXPECT_EQ(ticks, 1);
  timer.Resume();
  Wait(2);
  EXPECT_EQ(ticks, 2);
  timer.Stop();
  Wait(20);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(elapses, 0);
  EXPECT_EQ(timer.GetRemainingTime(), 0);
}

TEST_F(Countdown, ANewStartClearsThePauseAndSilencesTheOldRun) {
  Wait(0.5);
  timer.Pause();
  timer.Stop();
  timer.Start();
  // A surviving old run would add ticks of its own here. The count starts from 1800, not from the
  // first run's 10.
  Wait(3.2);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(timer.GetRemainingTime(), 1797);
}

TEST_F(Countdown, GoesOnAfterAListenerThrows) {
  timer.OnTick.Add(timer, [] { throw std::runtime_error("disk full"); });
  Wait(3.1);
  EXPECT_EQ(ticks, 3);
  ExpectError("disk full");
}

TEST_F(Countdown, WithNoDurationElapsesOnceAndMayBeDestroyedByItsListener) {
  // Although it is set to restart, a zero duration must not loop for ever inside Start.
  Timer instant(1, 0, 0, true);
  instant.OnElapsed.Add(instant, [this] { ++elapses; });
  instant.Start();
  EXPECT_EQ(elapses, 1);
  EXPECT_FALSE(instant.IsRunning());

  auto doomed = std::make_unique<Timer>(1, 5);
  // The timer is destroyed in the middle of its own tick, so its run must not touch it afterwards.
  doomed->OnTick.Add(timer, [&] { doomed.reset(); });
  const RoutineHandle run = doomed->Start();
  Wait(2);
  EXPECT_FALSE(run.IsRunning());
}

}  // namespace
}  // namespace game
