// The base of a component that exists once and survives scene loads.
#pragma once

#include <string>

#include "core/logger.hpp"
#include "core/prelude.hpp"

namespace game {

// `T` gives its name as `kTypeName`.
template <class T>
class SingletonComponent : public Component {
 public:
  // Found in the scene or else created, but never again once one has been destroyed.
  static Ref<T> Instance() {
    if (!instance) CheckOtherInstancesExistance();
    if (!instance && !wasDestroyed) {
      Node& holder = Node::Create(T::kTypeName);
      holder.Persist();
      instance = holder.Add<T>();
    }
    return instance;
  }
  static bool IsInstanceAlive() { return static_cast<bool>(instance); }

  bool createOnAwake = true;

 protected:
  void OnCreate() override {
    CheckOtherInstancesExistance();
    if (createOnAwake) Instance();
  }
  void OnDestroy() override { wasDestroyed = true; }

 private:
  static void CheckOtherInstancesExistance() {
    const Refs<T> found = FindAll<T>();
    if (found.empty()) return;
    instance = found.front();
    instance->node().Persist();
    if (found.size() > 1) Logger::Error(std::string("There is more than one ") + T::kTypeName + " in the scene.");
  }

  static inline Ref<T> instance;
  static inline Global<bool> wasDestroyed;
};

}  // namespace game
