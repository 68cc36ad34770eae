// A piece of behaviour or appearance on a node, driven by the engine through its hooks.
#pragma once

#include "engine/scene/actor.hpp"

namespace engine {

class Node;
enum class KeepWorld : bool { No, Yes };

class Component : public Actor {
 public:
  Node& node() const { return *_node; }

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active node, and told so.
  bool IsLive() const { return _live; }
  // Removes this component alone, at the end of the frame.
  void Destroy();

  // One number for each concrete class, for tables that answer a question once per class.
  std::size_t kind() const { return _kind; }

  // This component as a class or interface, or null. Remembers each answer, so tree walks stay cheap.
  template <class T>
  T* As() {
    constexpr std::ptrdiff_t kUnknown = -1;
    constexpr std::ptrdiff_t kNot = -2;
    static std::vector<std::ptrdiff_t> offsets;
    if (_kind >= offsets.size()) offsets.resize(_kind + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[_kind];
    if (offset == kUnknown) {
      const auto* match = reinterpret_cast<const char*>(dynamic_cast<T*>(this));
      offset = match ? match - _wholeObject : kNot;
    }
    return offset == kNot ? nullptr : reinterpret_cast<T*>(_wholeObject + offset);
  }

 private:
  friend class Node;
  friend class World;

  // At the node's first activation, even when the component is not enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, just before the first update.
  virtual void OnStart() {}
  virtual void OnUpdate() { _updates = false; }
  virtual void OnLateUpdate() { _lateUpdates = false; }
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}

  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Structural hooks run at once, also on inactive nodes and while a layout is being built.
  virtual void OnAttach() {}
  virtual void OnParentChanged(KeepWorld /*keep*/) {}
  // A child came, went, changed place or was switched on or off.
  virtual void OnChildrenChanged() {}

  bool CanHostRoutines() const override;

  Node* _node = nullptr;
  char* _wholeObject = nullptr;
  std::size_t _kind = 0;  // One number for each concrete class.
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _listed = false;
  // Cleared by the default hooks, so that components with nothing to do cost nothing per frame.
  bool _updates = true;
  bool _lateUpdates = true;
};

}  // namespace engine
