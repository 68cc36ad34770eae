// Objects and the handles to them that read as null, rather than dangle, once they are gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
// Outlives every runtime, so that a handle kept in a static can never name an object of a later run.
extern constinit std::uint32_t* slotGenerations;
[[noreturn]] void ThrowNullRef();
}  // namespace detail

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && detail::slotGenerations[slot] == generation; }
  bool operator==(const Handle&) const = default;
};

// Anything that a `Ref` can name or that can own a listener. Not movable: its address is its identity.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return _handle; }

 protected:
  // Nulls every handle ahead of the destructor.
  void Retire();

 private:
  Handle _handle;
};

// `T` may be incomplete where a `Ref` is only stored, and may be an interface that some `Object` implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : _pointer(object), _handle(HandleOf(object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _pointer(other.get()), _handle(other.handle()) {}

  T* get() const { return _handle.IsAlive() ? _pointer : nullptr; }
  T* operator->() const {
    if (!_handle.IsAlive()) detail::ThrowNullRef();
    return _pointer;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _handle.IsAlive(); }
  Handle handle() const { return _handle; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  template <class U>
  static Handle HandleOf(U* object) {
    if (!object) return {};
    if constexpr (std::derived_from<U, Object>) {
      return object->handle();
    } else {
      return dynamic_cast<const Object&>(*object).handle();
    }
  }

  T* _pointer = nullptr;
  Handle _handle;
};

// Whoever a listener, tween or delayed call belongs to: pass `this`, a node or a `Ref`.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object) : _handle(object ? object->handle() : Handle{}) {}
  Owner(const Object& object) : _handle(object.handle()) {}
  template <class T>
  Owner(const Ref<T>& ref) : _handle(ref.handle()) {}

  bool IsAlive() const { return _handle.IsAlive(); }
  bool operator==(const Owner&) const = default;

 private:
  Handle _handle;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace engine
