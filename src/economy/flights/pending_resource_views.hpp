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
  // All but the spinning model are optional.
  struct Parts {
    Ref<Node> _3DObject;
    Ref<Node> _birth;
    Ref<Node> _life;
    Ref<Node> _death;
    SoundEffect* _SFX_birth = nullptr;
    SoundEffect* _SFX_life = nullptr;
    SoundEffect* _SFX_death = nullptr;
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
