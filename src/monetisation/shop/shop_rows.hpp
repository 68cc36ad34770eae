// The shop's rows, and the panel behind it that keeps the board still.
#pragma once

#include "core/prelude.hpp"
#include "monetisation/store/product_type.hpp"
#include "ui/panels/panel.hpp"

namespace game {

class Floating_Text;

// A coin pack. While its bonus applies, the plain amount is struck through above the multiplied one.
class Buy_Object final : public Component {
 public:
  struct Parts {
    ProductType _productType = ProductType::Coins1;
    Ref<Node> _button;
    Ref<Text> price;
    // Holds the plain amount and its strike.
    Ref<Node> group_coins;
    Ref<Text> button_add_txt;
    Ref<Node> elment_strike;
    // The multiplied amount.
    Ref<Text> discount_price;
    Ref<Node> multiplier_holder;
    Ref<Text> multiplier;
    Ref<Node> startFlyTarget;
    Ref<Floating_Text> gainText;
  };
  explicit Buy_Object(const Parts& parts) : _parts(parts) {}

  void Refresh();
  void Buy();
  // Sends coins that were just granted flying to the counter.
  void ShowGain(int amount) const;

 private:
  Parts _parts;
};

class NoAdsView final : public Component {
 public:
  struct Parts {
    Ref<Text> price;
    Ref<Node> bought;
    Ref<Node> notBought;
  };
  explicit NoAdsView(const Parts& parts) : _parts(parts) {}

  void Buy();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();

  Parts _parts;
};

class VIPInAppView final : public Component {
 public:
  struct Parts {
    Ref<Node> getVipButton;
    Ref<Node> alreadyVip;
  };
  explicit VIPInAppView(const Parts& parts) : _parts(parts) {}

  void GetVip();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Refresh(bool active);

  Parts _parts;
};

// Has no animation of its own, and raises `OnClose` when it is switched off.
class Panel_Extended_InApp final : public Panel {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void CloseAnimation() override {}
};

}  // namespace game
