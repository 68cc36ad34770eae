/*
 * Runs coroutines in steps, each until its next wait. A `RoutineRun` is shared by an outermost
 * coroutine and those it awaits, and records which one waits and for what. `StepRoutines` resumes
 * the runs that are due, and `StepEndOfFrameRoutines` those waiting for the end of the frame.
 * Stopping only sets a flag; the next `StepRoutines` takes the run off the list.
 */
#include "engine/scene/routine.hpp"

#include <vector>

#include "engine/scene/clock.hpp"
#include "engine/scene/errors.hpp"
#include "engine/scene/global.hpp"

namespace engine {

struct detail::RoutineRun {
  Owner owner;
  // Owns the coroutine frame, which is destroyed along with the run.
  Routine outermost;
  // The innermost coroutine, which is the one that waits.
  Routine::Coroutine waiting;
  Wait wait;
  std::int64_t waitingSinceFrame = 0;
  double wakeTime = 0;
  // A stopped routine is only freed between steps, because it may have stopped itself.
  bool stopped = false;

  bool IsRunning() const { return !stopped && owner.IsAlive(); }
};

namespace {

using detail::RoutineRun;

// Keeps 30 frames from falling just short of half a second.
constexpr double kTimeSlack = 1e-5;

Global<std::vector<std::shared_ptr<RoutineRun>>> runs;

void Resume(RoutineRun& run) {
  // One call may pass through several levels, as an inner routine that ends hands over to its
  // caller. Only the outermost one being done ends the run.
  run.waiting.resume();
  const Routine::Coroutine outermost = run.outermost.coroutine();
  if (!outermost.done()) return;
  run.stopped = true;
  if (const auto failure = outermost.promise().failure) Guarded([&] { std::rethrow_exception(failure); });
}

bool IsDue(RoutineRun& run) {
  // A wait begun this frame is never due in it, so even a wait of zero yields.
  if (run.waitingSinceFrame == clocks::FrameCount()) return false;
  switch (run.wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::GameTime:
      return clocks::Time() + kTimeSlack >= run.wakeTime;
    case Wait::Kind::UnscaledTime:
      return clocks::UnscaledTime() + kTimeSlack >= run.wakeTime;
    case Wait::Kind::Condition:
      break;
  }
  try {
    return run.wait.condition();
  } catch (const std::exception& error) {
    run.stopped = true;
    ReportError(error.what());
    return false;
  }
}

}  // namespace

void Routine::promise_type::WaitAwaiter::await_suspend(Coroutine waiting) {
  RoutineRun& run = *waiting.promise().run;
  run.waiting = waiting;
  run.waitingSinceFrame = clocks::FrameCount();
  // At time 2, a wait of 0.5 seconds sets 2.5.
  run.wakeTime = (wait.kind == Wait::Kind::GameTime ? clocks::Time() : clocks::UnscaledTime()) + wait.seconds;
  run.wait = std::move(wait);
}

// The inner coroutine takes over the run, so its own waits are recorded there, and starts at once
// by being returned.
std::coroutine_handle<> Routine::promise_type::InnerAwaiter::await_suspend(Coroutine outer) const {
  inner.promise().run = outer.promise().run;
  inner.promise().caller = outer;
  return inner;
}

void Routine::promise_type::InnerAwaiter::await_resume() const {
  if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

// Returning the caller continues it directly; the outermost coroutine has none, so control goes
// back to `Resume`.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Coroutine ended) const noexcept {
  if (const Coroutine caller = ended.promise().caller) return caller;
  return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->stopped = true;
}

RoutineHandle detail::StartRoutine(Owner owner, Routine routine) {
  const Routine::Coroutine coroutine = routine.coroutine();
  if (!coroutine) return {};
  const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), coroutine);
  // Must precede `Resume`, because the first wait reads the run from the promise.
  coroutine.promise().run = run.get();
  runs->push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void detail::StopRoutines(Owner owner) {
  for (const auto& run : *runs) {
    if (run->owner == owner) run->stopped = true;
  }
}

void detail::StepRoutines() {
  // Erased ones stay alive in the snapshot, so no destructor runs while the list is being changed.
  const auto snapshot = *runs;
  std::erase_if(*runs, [](const auto& run) { return !run->IsRunning(); });
  for (const auto& run : snapshot) {
    // Asked again because a routine resumed earlier in this loop may have stopped this one.
    if (run->IsRunning() && IsDue(*run)) Resume(*run);
  }
}

void detail::StepEndOfFrameRoutines() {
  // A resumed routine may start another, which would change `runs` during the loop.
  const auto snapshot = *runs;
  for (const auto& run : snapshot) {
    // No check of the frame here: a wait begun earlier this frame ends in this same frame.
    if (run->IsRunning() && run->wait.kind == Wait::Kind::EndOfFrame) Resume(*run);
  }
}

}  // namespace engine
