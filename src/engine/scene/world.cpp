/*
 * Brings components in line with their flags and runs their hooks in a fixed order: disable,
 * create, enable, then start just before the next update or late update. Enabling feeds two lists,
 * one of components yet to start and one that the frame loops walk. Destruction is queued, then
 * carried out as disable hooks, destroy hooks and deletion. Lists are swapped out before their
 * hooks run, so that whatever a hook adds lands in a fresh list.
 */
#include "engine/scene/world.hpp"

#include <stdexcept>

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World& World::Current() {
  if (!current) throw std::logic_error("No runtime exists.");
  return *current;
}

World::World() : _root(new Node("root", nullptr)) { current = this; }

World::~World() {
  // The scene goes first, while what persists can still answer it.
  EndTopLevel(false);
  EndTopLevel(true);
  _root.reset();
  // Cleared last, since hooks run by the steps above may still call `Current`.
  current = nullptr;
}

bool World::ShouldBeLive(const Component& component) { return component._enabled && component._node->_active; }

void World::Reconcile(const Refs<Component>& components) {
  for (const Ref<Component>& each : components) {
    if (!each || !each->_live || ShouldBeLive(*each)) continue;
    each->_live = false;
    Guarded([&] { each->OnDisable(); });
  }
  // Disable hooks have already run; only create and enable wait for the outermost build to end.
  if (_buildDepth > 0) {
    _heldBack.insert(_heldBack.end(), components.begin(), components.end());
    return;
  }
  // A pass of its own, so every create hook here runs before the first enable hook.
  for (const Ref<Component>& each : components) {
    if (!each || each->_created || !each->_node->_active) continue;
    each->_created = true;
    Guarded([&] { each->OnCreate(); });
  }
  for (const Ref<Component>& each : components) {
    if (each && each->_created && !each->_live && ShouldBeLive(*each)) Enable(*each);
  }
}

void World::Enable(Component& component) {
  component._live = true;
  if (!component._started) _unstarted.emplace_back(component);
  // `_listed` stays set until `Update` prunes the list, so disabling and enabling again within a
  // frame adds no second entry.
  if (!std::exchange(component._listed, true)) _updating.emplace_back(component);
  Guarded([&] { component.OnEnable(); });
}

void World::EndBuild() {
  if (--_buildDepth == 0) Reconcile(std::exchange(_heldBack, {}));
}

void World::StartPending() {
  while (!_unstarted.empty()) {
    for (const Ref<Component>& each : std::exchange(_unstarted, {})) {
      // A component enabled twice before its start is listed twice but starts once. One that is
      // disabled by now is dropped, and `Enable` lists it again.
      if (!each || !each->_live || std::exchange(each->_started, true)) continue;
      Guarded([&] { each->OnStart(); });
    }
  }
}

void World::Update() {
  StartPending();
  std::erase_if(_updating, [](const Ref<Component>& each) {
    if (!each) return true;
    each->_listed = each->_live && (each->_updates || each->_lateUpdates);
    return !each->_listed;
  });
  // By index: hooks enable more components, which join at the end.
  for (std::size_t i = 0; i < _updating.size(); ++i) {
    Component* each = _updating[i].get();
    // A component first enabled by one of these hooks is not started yet, so it is passed over
    // here; `LateUpdate` starts it in the same frame.
    if (each && each->_live && each->_started && each->_updates) Guarded([each] { each->OnUpdate(); });
  }
}

void World::LateUpdate() {
  StartPending();
  for (std::size_t i = 0; i < _updating.size(); ++i) {
    Component* each = _updating[i].get();
    if (each && each->_live && each->_started && each->_lateUpdates) Guarded([each] { each->OnLateUpdate(); });
  }
}

void World::Tell(const std::function<void(Component&)>& hook) {
  for (const Ref<Component>& each : _root->GetAllInChildren<Component>()) {
    // Disabled components are told too, as long as their node is active.
    if (each && each->_created && each->_node->_active) Guarded([&] { hook(*each); });
  }
}

void World::TellFocus(bool focused) {
  Tell([focused](Component& each) { each.OnApplicationFocus(focused); });
}

void World::TellPause(bool paused) {
  Tell([paused](Component& each) { each.OnApplicationPause(paused); });
}

void World::TellQuit() {
  Tell([](Component& each) { each.OnApplicationQuit(); });
}

void World::End(const Refs<Node>& nodes) {
  Refs<Component> affected;
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    node->_ending = true;
    node->PropagateActive(affected);
  }
  // Every disable hook under all these nodes runs before the first destroy hook.
  Reconcile(affected);

  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    for (const Ref<Component>& each : node->GetAllInChildren<Component>()) {
      // Clearing the flag first keeps a component reached through two listed nodes, one inside the
      // other, from being told twice.
      if (std::exchange(each->_created, false)) Guarded([&] { each->OnDestroy(); });
    }
  }
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    Node* parent = node->_parent;
    node->Unlink();
    delete node.get();
    if (!parent->_ending) parent->NotifyChildrenChanged();
  }
}

void World::EndComponent(Component& component) {
  component.SetEnabled(false);
  if (component._created) Guarded([&] { component.OnDestroy(); });
  auto& siblings = component._node->_components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Ownership leaves the list before the erase, so the component is deleted only on return, after
  // `Retire`.
  const std::unique_ptr<Component> owned = std::move(*place);
  siblings.erase(place);
  component._node->_componentNote = 0;
  owned->Retire();
}

void World::CarryOutDestruction() {
  // Hooks may doom more, so this repeats until both queues are empty.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& each : std::exchange(_doomedComponents, {})) {
      if (each) EndComponent(*each);
    }
    End(std::exchange(_doomedNodes, {}));
  }
}

void World::EndTopLevel(bool persistentToo) {
  // Again and again, since the hooks of an ending scene may make more nodes.
  while (true) {
    Refs<Node> nodes = _root->ChildRefs();
    if (!persistentToo) std::erase_if(nodes, [](const Ref<Node>& node) { return node->_persistent; });
    if (nodes.empty()) return;
    End(nodes);
  }
}

}  // namespace engine
