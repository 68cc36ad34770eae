#include "engine/scene/actor.hpp"

namespace engine {
namespace {

// The closure lives in this coroutine's frame for as long as its body runs.
Routine Holding(std::function<Routine()> body) { co_await body(); }

}  // namespace

Tween Actor::After(float seconds, Action call) { return tween::DelayedCall(this, seconds, std::move(call)); }

RoutineHandle Actor::StartRoutine(Routine routine) {
  return CanHostRoutines() ? detail::StartRoutine(this, std::move(routine)) : RoutineHandle();
}

RoutineHandle Actor::StartRoutine(std::function<Routine()> body) { return StartRoutine(Holding(std::move(body))); }

void Actor::StopRoutines() { detail::StopRoutines(this); }

}  // namespace engine
