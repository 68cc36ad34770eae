// The developer's overlay of everything in the wallet.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ResourcesDebugView : public Component {
 public:
  static inline Global<bool> isActive;

  struct Parts {
    Ref<Node> panel;
    // In the order of `ResourceType`.
    Refs<Text> labels;
  };
  explicit ResourcesDebugView(Parts parts) : _parts(std::move(parts)) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Parts _parts;
};

// Along the top of its parent, over the level's title.
void BuildResourcesDebugView(Node& parent);

}  // namespace game
