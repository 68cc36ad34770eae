// A header counter: shows what has arrived of a resource, and is where its flights land.
#pragma once

#include "core/prelude.hpp"
#include "economy/flights/pending_resource_placement.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

class ResourceViewItem : public Component {
 public:
  struct Parts {
    Ref<Node> icon;
    Ref<Text> text;
    PendingResourcePlacement placement = PendingResourcePlacement::Home;
    ResourceType resourceType = ResourceType::Coin;
  };
  explicit ResourceViewItem(Parts parts) : _parts(parts) {}

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggered(PendingResourcePlacement placement, ResourceType type, Vec3 start);
  void OnChanged(int value, ResourceType type);

  Parts _parts;
};

// Also shows the clock of the next heart.
class ResourceViewItemHearts final : public ResourceViewItem {
 public:
  // The sign is optional.
  ResourceViewItemHearts(Parts parts, Ref<Text> heartsTimer, Ref<Node> addSign)
      : ResourceViewItem(parts), _heartsTimer(heartsTimer), _addSign(addSign) {}

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;

  Ref<Text> _heartsTimer;
  Ref<Node> _addSign;
};

}  // namespace game
