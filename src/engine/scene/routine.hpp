// Frame-stepped coroutines and what they can wait for.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/object.hpp"

namespace engine {

struct Wait {
  enum class Kind { Frame, EndOfFrame, GameTime, UnscaledTime, Condition };
  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
// A wait of zero still yields a frame.
inline Wait Seconds(float seconds) { return {.kind = Wait::Kind::GameTime, .seconds = seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {.kind = Wait::Kind::UnscaledTime, .seconds = seconds}; }
// Goes straight on when the condition already holds; otherwise asks once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

namespace detail {
struct RoutineRun;
}

// The return type of a coroutine. Start it with `Actor::StartRoutine`, or `co_await` it from another.
// Take parameters by value and nodes as `Ref`s: references do not survive a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct WaitAwaiter {
      Wait wait;
      bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
      void await_suspend(Coroutine waiting);
      void await_resume() const {}
    };
    struct InnerAwaiter {
      Coroutine inner;
      bool await_ready() const { return false; }
      std::coroutine_handle<> await_suspend(Coroutine outer) const;
      void await_resume() const;
    };
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
    WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
    InnerAwaiter await_transform(const Routine& inner) const { return {inner._coroutine}; }

    detail::RoutineRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  Coroutine coroutine() const { return _coroutine; }

 private:
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
  Coroutine _coroutine;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineRun> _run;
};

namespace detail {
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);
void StepRoutines();
void StepEndOfFrameRoutines();
}  // namespace detail

}  // namespace engine
