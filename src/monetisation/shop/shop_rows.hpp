// The shop's rows, and the panel behind it that keeps the board still.
#pragma once

#include "core/prelude.hpp"
#include "monetisation/store/product_type.hpp"
#include "ui/panels/panel.hpp"

namespace game {

// A coin pack. While its bonus applies, the plain amount is struck through above the multiplied one.
class Buy_Object final : public Component {
 public:
  struct Parts {
    ProductType productType = ProductType::Coins1;
    Ref<Node> button;
    Ref<Text> price;
    Ref<Text> amount;
    Ref<Node> bonus;
    Ref<Text> struckAmount;
    Ref<Text> bonusAmount;
    Ref<Node> multiplierBadge;
    Ref<Text> multiplier;
    Ref<Node> startFlyTarget;
  };
  explicit Buy_Object(const Parts& parts) : _parts(parts) {}

  void Refresh();
  void Buy();
  Vec3 FlightStart() const { return _parts.startFlyTarget->position(); }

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
