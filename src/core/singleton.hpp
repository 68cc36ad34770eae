// The base of a plain object that exists once, made on first use from any thread.
#pragma once

#include <type_traits>

namespace game {

// `T` hides its constructor and names `Singleton<T>` as a friend.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static_assert(!std::is_default_constructible_v<T>, "A private or protected constructor is missing.");
    static T instance;
    return instance;
  }
};

}  // namespace game
