// Notifications whose listeners end with their owners: `Event` for any number, `Callback` for one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/errors.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using Action = std::function<void()>;
enum class ListenerId : int { None = 0 };

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(Owner owner, Listener listener) { return Join(owner, std::move(listener), false); }
  template <class T, class Result, class Base, class... Params>
  ListenerId Add(T* owner, Result (Base::*method)(Params...)) {
    return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  // For layouts: a binding stays through `Remove(owner)` and `RemoveAll`.
  void Bind(Owner owner, Listener listener) { Join(owner, std::move(listener), true); }
  template <class T, class Result, class Base, class... Params>
  void Bind(Ref<T> target, Result (Base::*method)(Params...)) {
    Bind(target, [target, method](Args... args) { ((*target).*method)(args...); });
  }

  void Remove(Owner owner) {
    std::erase_if(_entries, [owner](const Entry& entry) { return !entry.bound && entry.owner == owner; });
  }
  void Remove(ListenerId id) {
    std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAll() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.bound; });
  }

  bool HasListeners() const {
    for (const Entry& entry : _entries) {
      if (entry.owner.IsAlive()) return true;
    }
    return false;
  }

  // Runs the listeners present now; joining and leaving take effect from the next raise.
  void operator()(Args... args) const {
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot) {
      if (entry.owner.IsAlive()) Guarded([&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    Owner owner;
    Listener listener;
    ListenerId id;
    bool bound;
  };

  ListenerId Join(Owner owner, Listener listener, bool bound) {
    if (!listener) return ListenerId::None;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    const auto id = static_cast<ListenerId>(++_joined);
    _entries.push_back({owner, std::move(listener), id, bound});
    return id;
  }

  std::vector<Entry> _entries;
  int _joined = 0;
};

// Calling one that is unset, or whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  void Set(Owner owner, std::function<void(Args...)> call) {
    _owner = owner;
    _call = std::move(call);
  }
  void Clear() { *this = {}; }
  explicit operator bool() const { return _call && _owner.IsAlive(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto call = _call;  // It may replace itself.
    Guarded([&] { call(args...); });
  }

 private:
  Owner _owner;
  std::function<void(Args...)> _call;
};

}  // namespace engine
