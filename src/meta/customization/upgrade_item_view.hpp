// One option's card in the customisation panel.
#pragma once

#include "core/prelude.hpp"

namespace game {

class UI_BUTTON;
class Upgrade_Individual_Module;

class UpgradeItemView : public Component {
 public:
  struct Parts {
    int itemIndex = 0;
    Ref<UI_BUTTON> selectUpgradeButton;
    Ref<Node> highlight;
    Ref<Image> icon;
    // Show the option's main colours.
    Refs<Image> swatches;
    Refs<Node> stars;
    Ref<Node> priceTag;
    Ref<Node> cost;
    Ref<Text> price;
    Ref<Node> ownedMark;
    // Greys the card over while it is locked.
    Ref<Node> veil;
    Ref<Node> lock;
    Ref<Node> unlockedCaption;
  };

  explicit UpgradeItemView(Parts parts) : _parts(std::move(parts)) {}

  void Init(Upgrade_Individual_Module& prop);
  // Previews the option and makes this the chosen card.
  void OnSelectUpgradeButtonClick();
  void EnableButton(bool enabled) const;
  void ShowChosen(bool chosen) const { _parts.highlight->SetActive(chosen); }
  bool IsBought() const;
  // Whether the prop's chosen option still waits for the first.
  bool IsLocked() const;
  bool IsShownLocked() const { return _parts.veil->activeSelf(); }
  void ShowLocked(bool locked);
  // The lock springs open after `delay`, and the card clears at `clearAfter`.
  void PlayUnlock(float delay, float clearAfter);
  // The option has been bought: its stars go, and so does its price.
  void HideStarsWithAnimation();

 private:
  void OnCreate() override;
  void StarsSetActiveInstantly(bool active) const;
  void ShowOwnership() const;

  Parts _parts;
  Ref<Upgrade_Individual_Module> _upgradeIndividualModule;
  Tween _clearing;
};

}  // namespace game
