// The local edition of the adverts: a card for the game itself, marked as a test.
#pragma once

#include "engine/scene/node.hpp"
#include "kit/adverts/adverts.hpp"
#include "kit/setup.hpp"

namespace kit {

class HouseAdverts final : public engine::Actor, public IAdverts {
 public:
  explicit HouseAdverts(const Conditions::Service& conditions) : _conditions(conditions) {}

  bool IsAvailable(std::string_view /*placement*/) const override { return _conditions.available; }
  void ShowInterstitial(std::string placement) override;
  void ShowRewarded(std::string placement, std::function<void(bool watched)> completed) override;
  void SetBannerVisible(bool visible) override;

 private:
  enum class Kind { Interstitial, Rewarded };

  engine::Routine Play(Kind kind, std::string placement, std::function<void(bool watched)> completed);

  const Conditions::Service& _conditions;
  engine::Ref<engine::Node> _banner;
  bool _isPlaying = false;
  bool _closedEarly = false;
};

}  // namespace kit
