// The small components that show one resource.
#pragma once

#include <string_view>

#include "core/prelude.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

// Keeps a label on the wallet's amount.
class ShowResource final : public Component {
 public:
  struct Parts {
    Ref<Text> text;
    ResourceType showValueOfResource = ResourceType::Coin;
  };
  explicit ShowResource(Parts parts) : _parts(parts) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show();

  Parts _parts;
};

// One resource's slot of a header.
class ResourcesPanelObject final : public Component {
 public:
  struct Parts {
    ResourceType type = ResourceType::Coin;
    Ref<Node> resourceFlyTarget;
    Ref<Text> resourceCountText;
    Ref<Node> plusImage;
    Ref<Node> resourceAnimationTarget;
  };
  explicit ResourcesPanelObject(Parts parts) : _parts(parts) {}

  // Master mode has no gems to offer, so there the gem slot's plus stays hidden.
  void TogglePlusImage(bool shown);
  ResourceType GetObjectType() const { return _parts.type; }
  Ref<Node> GetFlightTarget() const { return _parts.resourceFlyTarget; }
  Ref<Text> GetCountText() const { return _parts.resourceCountText; }
  Ref<Node> GetAnimationTarget() const { return _parts.resourceAnimationTarget; }

 private:
  void OnCreate() override;
  bool HasNothingToOffer() const;

  Parts _parts;
};

}  // namespace game
