// A header's reward display, and the plain holders that screens with flights refer to. The flights themselves belong
// to `PendingResourceModel`.
#pragma once

#include "core/prelude.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

// Marks a unit of a flight into a header counter.
class FlyingCurrency final : public Component {
 public:
  // Raised as a unit lands.
  static inline Event<> OnCompleteStatic;
};

struct ResourceFlyController {
  enum class FlyingSimulationType { INAPP, REWARD };

  Refs<FlyingCurrency> flying;
  Event<int> FlightStarted;
  Event<ResourceType, int> OnFlyingCurrencyReachTargetPulse;
};

class Reward_Manager final : public Component {
 public:
  static inline Ref<Reward_Manager> Instance;

  ResourceFlyController flyController;

 private:
  void OnCreate() override { Instance = this; }
};

class Reward_Panel final : public Component {
 public:
  Ref<Node> coin_icon, gem_icon, hearth_icon;
  Ref<Text> coin_txt, gem_txt, hearth_txt;
  Ref<Image> gradient;

  void Gradient_Toggle(bool shown);
};

}  // namespace game
