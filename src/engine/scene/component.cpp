/*
 * Passes changes of a component's state to the current `World`.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/world.hpp"

namespace engine {

void Component::SetEnabled(bool enabled) {
  // An unchanged value, or having no node, needs no reconciling.
  if (std::exchange(_enabled, enabled) != enabled && _node) World::Current().Reconcile({this});
}

void Component::Destroy() { World::Current().DestroyLater(*this); }

bool Component::CanHostRoutines() const { return _node && _node->IsActive(); }

}  // namespace engine
