// A countdown that steps in whole seconds of real time, with pause and auto-restart.
#pragma once

#include <cstdint>

#include "core/prelude.hpp"

namespace game {

class Timer final : public Actor {
 public:
  // `startTime`, when above 0, is the length of the first countdown only.
  explicit Timer(int interval, float duration = 0, float startTime = 0, bool autorestart = false);

  // The device's UTC clock in unix seconds; `TimeModel` has the server's.
  static std::int64_t CurrentTime();

  // Clears a pause and supersedes any run still under way.
  RoutineHandle Start();
  // Neither cuts the current wait short: that step still ticks.
  void Stop() { _isRunning = false; }
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }

  void UpdateRemainingTime(float addvalue) { _remainingTime += addvalue; }
  float GetRemainingTime() const { return _remainingTime; }
  bool IsRunning() const { return _isRunning; }

  Event<> OnTick;
  // Once for every whole duration that a step covers.
  Event<> OnElapsed;

 private:
  Routine Run(int run);
  Wait OneInterval();

  int _interval;
  float _duration;
  float _startTime;
  bool _autoRestart;
  float _remainingTime = 0;
  bool _isRunning = false;
  bool _isPaused = false;
  int _currentRun = 0;
  double _stepEnd = 0;
};

}  // namespace game
