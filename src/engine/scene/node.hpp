// A named place in the scene's hierarchy with a transform, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Node final : public Object {
 public:
  // A new node at the top level of the current scene.
  static Node& Create(std::string name);
  Node& AddChild(std::string name);
  // Takes effect, for the whole subtree, at the end of the frame.
  void Destroy();
  void DestroyChildren();
  // Moves the node to the top level and keeps it across scene loads.
  void Persist();

  std::string name;
  std::string tag;
  // 0 to 31; cameras and rays select by layer. A new child takes its parent's.
  int layer = 0;
  void SetLayerDeep(int newLayer);

  bool activeSelf() const { return _activeSelf; }
  bool IsActive() const { return _active; }
  void SetActive(bool active);

  // Null at the top level.
  Node* parent() const;
  void SetParent(Node* parent, KeepWorld keep);
  void SetParent(Node& parent, KeepWorld keep) { SetParent(&parent, keep); }
  // The live list: copy it, or use `ChildRefs`, before changing the hierarchy in a loop.
  const std::vector<Node*>& children() const { return _children; }
  Refs<Node> ChildRefs() const { return {_children.begin(), _children.end()}; }
  // Asks the memory for what a walk of the tree reads of each child, so that the children, which lie apart, arrive
  // together rather than one after another.
  void PrefetchChildren() const {
    for (const Node* each : _children) {
      __builtin_prefetch(&each->_components);
      __builtin_prefetch(&each->_active);
    }
  }
  int childCount() const { return static_cast<int>(_children.size()); }
  Node& child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
  // The first descendant of that name, depth first.
  Ref<Node> Find(std::string_view descendantName) const;
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast();

  Vec3 localPosition() const { return _localPosition; }
  Quat localRotation() const { return _localRotation; }
  Vec3 localEuler() const { return ToEuler(_localRotation); }
  Vec3 localScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return worldMatrix()[3]; }
  Quat rotation() const;
  Vec3 worldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  const Mat4& worldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(worldMatrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Outside `Build`, a component added to an active node is created and enabled before this returns.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> ref = component.get();
    Attach(std::move(component));
    return ref;
  }
  // For a component that takes its references as one `Parts` record: `Add<Panel>({.price = label})`.
  template <class T>
  Ref<T> Add(typename T::Parts&& parts) {
    return Add<T, typename T::Parts>(std::move(parts));
  }

  // Look-ups take a component class or an interface, and also see inactive nodes.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (auto* match = component->As<T>()) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  template <class T>
  Refs<T> GetAll() const {
    Refs<T> found;
    Collect(found, false);
    return found;
  }
  // This node first, then its descendants depth first.
  template <class T>
  Ref<T> GetInChildren() const {
    if (const Ref<T> own = Get<T>()) return own;
    for (const Node* each : _children) {
      if (const Ref<T> found = each->GetInChildren<T>()) return found;
    }
    return {};
  }
  template <class T>
  Refs<T> GetAllInChildren() const {
    Refs<T> found;
    Collect(found, true);
    return found;
  }
  // This node first, then its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* each = this; each; each = each->_parent) {
      if (const Ref<T> found = each->Get<T>()) return found;
    }
    return {};
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  // A note on the classes of the components, made by the walks of every frame so that they need not ask each
  // component again. Zero until noted, and zero again whenever a component comes or goes.
  std::uint16_t componentNote() const { return _componentNote; }
  void NoteComponents(std::uint16_t note) const { _componentNote = note; }

  ~Node() override;

 private:
  friend class World;
  Node(std::string nodeName, Node* parent);

  template <class T>
  void Collect(Refs<T>& found, bool deep) const {
    for (const auto& component : _components) {
      if (auto* match = component->As<T>()) found.emplace_back(match);
    }
    if (!deep) return;
    for (const Node* each : _children) each->Collect(found, true);
  }
  void Attach(std::unique_ptr<Component> component);
  void Unlink();
  void RefreshActive();
  void PropagateActive(Refs<Component>& affected);
  void NotifyChildrenChanged();
  void InvalidateWorld();

  // What every frame's walk of the tree reads, side by side, so that a node costs it one or two lines of memory.
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<Node*> _children;  // Owned.
  mutable std::uint16_t _componentNote = 0;
  bool _active = true;
  bool _activeSelf = true;
  bool _ending = false;
  bool _persistent = false;
  mutable bool _worldStale = true;
  Node* _parent;
  Vec3 _localPosition = kZero;
  Quat _localRotation = kNoRotation;
  Vec3 _localScale = kOne;
  mutable Mat4 _world{1};
};

// The hidden parent of every top-level node.
Node& SceneRoot();

template <class T>
Refs<T> FindAll() {
  return SceneRoot().GetAllInChildren<T>();
}
template <class T>
Ref<T> FindFirst() {
  return SceneRoot().GetInChildren<T>();
}

}  // namespace engine
