// The engine's own record of a run's nodes: it calls the components' hooks and carries out deferred ends.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/node.hpp"

namespace engine {

class World {
 public:
  // Throws when no runtime exists.
  static World& Current();

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Node& root() const { return *_root; }

  // Runs the disable, create and enable hooks that bring these components in line with their flags.
  void Reconcile(const Refs<Component>& components);
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();

  void Update();
  void LateUpdate();
  void TellFocus(bool focused);
  void TellPause(bool paused);
  void TellQuit();

  void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  void CarryOutDestruction();
  // Ends every top-level node that does not persist.
  void UnloadScene() { EndTopLevel(false); }

 private:
  static bool ShouldBeLive(const Component& component);
  void Enable(Component& component);
  void StartPending();
  void Tell(const std::function<void(Component&)>& hook);
  void End(const Refs<Node>& nodes);
  void EndComponent(Component& component);
  void EndTopLevel(bool persistentToo);

  std::unique_ptr<Node> _root;
  // In the order enabled.
  Refs<Component> _updating;
  Refs<Component> _unstarted;
  Refs<Component> _heldBack;
  int _buildDepth = 0;
  Refs<Node> _doomedNodes;
  Refs<Component> _doomedComponents;
};

}  // namespace engine
