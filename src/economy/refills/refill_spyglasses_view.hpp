// Offers a VIP member spyglasses for coins while the next free ones are still some time away.
#pragma once

#include <vector>

#include "economy/wallet/resource_icon.hpp"

namespace game {

class HorizontalWaterfallAnimation;

class RefillSpyglassesView final : public Component {
 public:
  struct Parts {
    Ref<Text> timerValueLabel;
    Ref<Text> refillAmountLabel;
    Ref<Text> refillPriceLabel;
    Ref<Text> refillButtonLabel;
    Ref<Text> timerDescriptionLabel;
    Ref<Text> refillUnvailableLabel;
    Ref<Image> refillPriceResourceImage;
    Ref<Node> spyglassButtonAppearVFX;
    std::vector<ResourceIcon> resourcesIcons;
    Ref<HorizontalWaterfallAnimation> refillAvailableAnimation;
    Ref<HorizontalWaterfallAnimation> refillUnavailableAnimation;
  };
  explicit RefillSpyglassesView(Parts parts) : _parts(std::move(parts)) {}

  void Init();
  void Show();
  void Close(bool immediately);
  void Refill();

 private:
  void OnUpdate() override { ShowAvailability(); }
  void ShowAvailability();

  Parts _parts;
  Ref<HorizontalWaterfallAnimation> _shown;
  bool _closing = false;
};

// Starts hidden. `spyglassButton` sparkles when the refill arrives.
Ref<RefillSpyglassesView> BuildRefillSpyglasses(Node& parent, Node& spyglassButton);

}  // namespace game
