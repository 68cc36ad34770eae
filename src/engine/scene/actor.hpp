// An object that schedules work of its own, which ends silently with it. Components and models derive from it.
#pragma once

#include "engine/motion/tween.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class Actor : public Object {
 public:
  // A delayed call in unscaled time (`.Scaled()` for game time). Only its own handle or id can kill it.
  Tween After(float seconds, Action call);

  // Runs to its first wait before returning. Does nothing on a component whose node is inactive.
  RoutineHandle StartRoutine(Routine routine);
  // For a coroutine lambda: keeps its captures alive.
  RoutineHandle StartRoutine(std::function<Routine()> body);
  void StopRoutines();

 private:
  virtual bool CanHostRoutines() const { return true; }
};

}  // namespace engine
