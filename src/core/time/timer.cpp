#include "core/time/timer.hpp"

#include "engine/scene/clock.hpp"

namespace game {
namespace {

// Sixty frames do not add up to exactly one second.
constexpr double kClockSlack = 1e-4;

}  // namespace

Timer::Timer(int interval, float duration, float startTime, bool autorestart)
    : _interval(interval), _duration(duration), _startTime(startTime), _autoRestart(autorestart && duration > 0) {}

std::int64_t Timer::CurrentTime() { return clocks::UnixSeconds(); }

RoutineHandle Timer::Start() {
  _remainingTime = _startTime > 0 ? _startTime : _duration;
  _startTime = 0;
  _isRunning = true;
  _isPaused = false;
  _stepEnd = clocks::RealTime();
  return StartRoutine(Run(++_currentRun));
}

Routine Timer::Run(int run) {
  // A listener may start the timer anew, or destroy it.
  const auto isOver = [self = Ref<Timer>(this), run] { return !self || self->_currentRun != run; };
  do {
    while (_remainingTime > 0 && _isRunning) {
      for (bool held = true; held;) {
        held = _isPaused;
        co_await OneInterval();
        if (isOver()) co_return;
      }
      _remainingTime -= static_cast<float>(_interval);
      OnTick();
      if (isOver()) co_return;
    }
    if (_isRunning) OnElapsed();
    if (isOver()) co_return;
    _remainingTime += _duration;
  } while (_autoRestart && _isRunning);
  _remainingTime = 0;
  _isRunning = false;
}

// Counts on from the last step's end so that frames cause no drift, but makes up no steps missed in the background.
Wait Timer::OneInterval() {
  _stepEnd += _interval;
  if (_stepEnd <= clocks::RealTime() + kClockSlack) _stepEnd = clocks::RealTime() + _interval;
  return Until([end = _stepEnd, frame = clocks::FrameCount()] {
    return clocks::FrameCount() > frame && clocks::RealTime() + kClockSlack >= end;
  });
}

}  // namespace game
