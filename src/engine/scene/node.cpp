/*
 * Keeps a tree of named nodes in which a parent owns its children, and works out world transforms
 * only when asked. Setters of a local transform mark the subtree stale; `worldMatrix` rebuilds
 * from the nearest fresh ancestor down. Activity goes the other way: a change is pushed down at
 * once, and the components it touched are gathered before `World` reconciles them. Much of this
 * relies on `_parent`, which only the hidden root lacks.
 */
#include "engine/scene/node.hpp"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/world.hpp"

namespace engine {
namespace {

// Numbers classes from 0 in the order they are first seen. A known class keeps its number, since
// `try_emplace` leaves an existing entry alone.
std::size_t KindOf(const Component& component) {
  static std::unordered_map<std::type_index, std::size_t> kinds;
  return kinds.try_emplace(typeid(component), kinds.size()).first->second;
}

// Looks at rotation and scale only. A uniform scale of 1e-9 gives 1e-27 and passes; a zero on one
// axis gives 0 and fails.
bool IsInvertible(const Mat4& matrix) { return std::abs(glm::determinant(glm::mat3(matrix))) > 1e-30f; }

// The scale left in a matrix once its rotation is taken out.
Vec3 ScaleOf(const Mat4& matrix, Quat rotation) {
  // Only the diagonal is read, so a scale of (2, 3, 4) comes back with its signs, while any skew
  // from unevenly scaled ancestors is dropped.
  const glm::mat3 unturned = glm::mat3_cast(glm::inverse(rotation)) * glm::mat3(matrix);
  return {unturned[0].x, unturned[1].y, unturned[2].z};
}

}  // namespace

Node& SceneRoot() { return World::Current().root(); }

// Copying the parent's `_active` is enough, because `_activeSelf` starts true.
Node::Node(std::string nodeName, Node* parent) : name(std::move(nodeName)), _parent(parent) {
  if (!parent) return;
  layer = parent->layer;
  _active = parent->_active;
  parent->_children.push_back(this);
}

// Handles to the node and its components go null before anything is freed. The node does not take
// itself out of its parent's list, so the loop over the children stays valid.
Node::~Node() {
  Retire();
  for (const auto& component : _components) component->Retire();
  for (const Node* each : _children) delete each;
}

Node& Node::Create(std::string name) { return SceneRoot().AddChild(std::move(name)); }

Node& Node::AddChild(std::string childName) { return *new Node(std::move(childName), this); }

void Node::Destroy() { World::Current().DestroyLater(*this); }

void Node::DestroyChildren() {
  for (Node* each : _children) each->Destroy();
}

void Node::Persist() {
  SetParent(nullptr, KeepWorld::Yes);
  _persistent = true;
}

void Node::SetLayerDeep(int newLayer) {
  layer = newLayer;
  for (Node* each : _children) each->SetLayerDeep(newLayer);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  _componentNote = 0;
  // The node, address and kind must be in place before `OnAttach` can use them.
  added._node = this;
  added._wholeObject = static_cast<char*>(dynamic_cast<void*>(&added));
  added._kind = KindOf(added);
  added.OnAttach();
  World::Current().Reconcile({added});
}

// `_activeSelf` is the node's own switch and `_active` the result with its ancestors. The parent
// is told even if an inactive ancestor leaves the result unchanged.
void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  _parent->NotifyChildrenChanged();
  RefreshActive();
}

void Node::RefreshActive() {
  Refs<Component> affected;
  PropagateActive(affected);
  World::Current().Reconcile(affected);
}

void Node::PropagateActive(Refs<Component>& affected) {
  const bool active = _activeSelf && !_ending && _parent->_active;
  // Descendants depend on this result alone, so an unchanged one ends the walk.
  if (std::exchange(_active, active) == active) return;
  for (const auto& component : _components) {
    if (!active) component->StopRoutines();
    affected.emplace_back(component.get());
  }
  for (Node* each : _children) each->PropagateActive(affected);
}

// A top-level node's `_parent` is the root, which has no parent itself; that is how the root stays
// hidden.
Node* Node::parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

void Node::SetParent(Node* newParent, KeepWorld keep) {
  if (!newParent) newParent = &SceneRoot();
  if (newParent == _parent) return;
  if (newParent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot go under itself.");

  // Must run before the move, while `worldMatrix` still goes through the old parent. Under a
  // parent of no size the local values stay as they are.
  if (keep == KeepWorld::Yes && IsInvertible(newParent->worldMatrix())) {
    const Mat4 local = glm::inverse(newParent->worldMatrix()) * worldMatrix();
    _localRotation = glm::normalize(glm::inverse(newParent->rotation()) * rotation());
    _localPosition = local[3];
    _localScale = ScaleOf(local, _localRotation);
  }
  Node* oldParent = _parent;
  // Reads `_parent`, so it has to come before the new one is set.
  Unlink();
  _parent = newParent;
  newParent->_children.push_back(this);
  InvalidateWorld();

  // By index, because a callback that adds a component may reallocate the vector.
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged(keep);
  oldParent->NotifyChildrenChanged();
  newParent->NotifyChildrenChanged();
  RefreshActive();
}

void Node::Unlink() { std::erase(_parent->_children, this); }

void Node::NotifyChildrenChanged() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnChildrenChanged();
}

Ref<Node> Node::Find(std::string_view descendantName) const {
  for (Node* each : _children) {
    if (each->name == descendantName) return each;
    if (const Ref<Node> found = each->Find(descendantName)) return found;
  }
  return {};
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::siblingIndex() const {
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

// The index counts without this node: in A, B, C, moving A to 1 gives B, A, C. `MoveToLast` passes
// 3, which is clamped to 2.
void Node::SetSiblingIndex(int index) {
  Unlink();
  auto& siblings = _parent->_children;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  _parent->NotifyChildrenChanged();
}

void Node::MoveToLast() { SetSiblingIndex(_parent->childCount()); }

void Node::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  InvalidateWorld();
}

void Node::SetLocalRotation(Quat rotation) {
  _localRotation = rotation;
  InvalidateWorld();
}

void Node::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  InvalidateWorld();
}

Quat Node::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

Vec3 Node::worldScale() const { return ScaleOf(worldMatrix(), rotation()); }

void Node::SetPosition(Vec3 position) {
  // Under a parent of no size every position is the same, so the local one stays.
  if (IsInvertible(_parent->worldMatrix())) SetLocalPosition(_parent->ToLocal(position));
}

void Node::SetRotation(Quat rotation) { SetLocalRotation(glm::inverse(_parent->rotation()) * rotation); }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  return IsInvertible(worldMatrix()) ? TransformPoint(glm::inverse(worldMatrix()), worldPoint) : kZero;
}

const Mat4& Node::worldMatrix() const {
  if (!std::exchange(_worldStale, false)) return _world;
  Mat4 local = glm::mat4_cast(_localRotation);
  // Scaling the columns applies scale before rotation.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
  local[3] = Vec4(_localPosition, 1);
  // Freshens every ancestor as well, which is what lets `InvalidateWorld` stop at a stale node.
  _world = _parent ? _parent->worldMatrix() * local : local;
  return _world;
}

void Node::InvalidateWorld() {
  // A stale node has only stale descendants.
  if (std::exchange(_worldStale, true)) return;
  for (Node* each : _children) each->InvalidateWorld();
}

}  // namespace engine
