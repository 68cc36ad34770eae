// The two ways of refilling hearts, and the play button's guard that leads to them.
#pragma once

#include "tutorial/tooltips/tooltip_type.hpp"
#include "ui/buttons/condition.hpp"

namespace game {

class Hearth_Panel;
class Panel_BuyHearts;

int HeartsRefillPrice();

// On the refill button, as its guard and its action. One of the two panels is set.
class ResourceHeartsRefillController final : public BaseCondition {
 public:
  Ref<Hearth_Panel> mapPanel;
  Ref<Panel_BuyHearts> levelPanel;
  Event<> OnFailedCondition;

  // Short of coins, it offers the shop.
  bool IsValid() override;
  void OnClick();
  void OnClick_Refill_Restart();

 private:
  void OpenShop();
};

// Shows the advert button while an advert may be watched. It must not sit on that button's own node.
class RefillHeartsForAdView final : public Component {
 public:
  struct Parts {
    Ref<Node> adButton;
    Ref<Text> heartsAmountLabel;
  };
  explicit RefillHeartsForAdView(Parts parts) : _parts(parts) {}

  void OnClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  Parts _parts;
  bool _isWaitingForCallback = false;
};

// Without a heart it opens the map's buy-hearts panel.
class Condition_HasEnoughHearts final : public BaseCondition {
 public:
  bool is_play_btn = true;
  TooltipType tooltip = TooltipType::START_NO_HEARTS;

  bool IsValid() override;
};

}  // namespace game
