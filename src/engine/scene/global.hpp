// A static value that starts afresh with every run, so that nothing leaks across a relaunch in one process.
#pragma once

#include <functional>
#include <utility>

namespace engine {

namespace detail {
void RegisterGlobal(std::function<void()> reset);
void ResetGlobals();
}  // namespace detail

// Only for static storage. Static `Ref`s, `Event`s and `Callback`s need none: they end with their objects.
template <class T>
class Global {
 public:
  Global() {
    detail::RegisterGlobal([this] { _value = T{}; });
  }
  explicit Global(T initial) : _value(initial) {
    detail::RegisterGlobal([this, initial] { _value = initial; });
  }
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  Global& operator=(T value) {
    _value = std::move(value);
    return *this;
  }
  operator const T&() const { return _value; }
  T& operator*() { return _value; }
  T* operator->() { return &_value; }

 private:
  T _value{};
};

}  // namespace engine
