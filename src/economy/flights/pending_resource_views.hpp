// What a pending unit looks like on its way: its carrier, the spinning unit and the mark at its start.
#pragma once

#include "economy/flights/pending_resource_holder.hpp"

namespace game {

class SoundEffect;

// Follows its holder, and goes when that is finished.
class PendingResourceCarrier final : public Component {
 public:
  void Init(Ref<IPendingResourceHolder> holder);

 private:
  void OnUpdate() override;

  Ref<IPendingResourceHolder> _pendingResourceHolder;
};

class PendingResourceView final : public Component {
 public:
  struct Stage {
    Ref<Node> shown;
    SoundEffect* sound = nullptr;
  };
  struct Parts {
    Ref<Node> model;
    Stage birth;
    Stage life;
    Stage death;
  };
  explicit PendingResourceView(Parts parts) : _parts(parts) {}

  void Init(Ref<IPendingResourceHolder> holder);

 private:
  void OnUpdate() override;
  void OnStateChanged(PendingResourceHolderStates state);
  void Turn(float degrees);

  Parts _parts;
  Ref<IPendingResourceHolder> _pendingResourceHolder;
  float _angle = 0;
};

// Shrinks to nothing, then goes.
class ResourceMarker final : public Component {
 public:
  explicit ResourceMarker(Ref<Node> target) : _targetTransform(target) {}

 private:
  void OnStart() override;

  Ref<Node> _targetTransform;
};

}  // namespace game
