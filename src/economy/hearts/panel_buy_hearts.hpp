// Offers hearts inside a level, when a restart would cost the last one.
#pragma once

#include "ui/panels/panel.hpp"

namespace game {

class IPanelAnimationProvider;

class Panel_BuyHearts final : public Panel_Extended {
 public:
  Panel_BuyHearts(Ref<IPanelAnimationProvider> animationProvider, Ref<Text> refillPrice)
      : _animationProvider(animationProvider), _refill_Price(refillPrice) {}

  // The belt-full panel while the stage is failed. Not the panel's chain, which a visit to the shop would use up.
  Ref<Node> returnTo;

  // Takes this opening's one decision; false when it is already taken.
  bool Decide() { return !std::exchange(_decided, true); }
  bool HasDecided() const { return _decided; }
  void Dismiss();
  // Also out of its closing animation.
  void Reopen();

 private:
  void OnEnable() override;
  void OpenAnimation() override;
  void CloseAnimation() override;

  Ref<IPanelAnimationProvider> _animationProvider;
  Ref<Text> _refill_Price;
  bool _decided = false;
};

}  // namespace game
