// The panel of three option cards that opens under a prop's close-up.
#pragma once

#include "core/prelude.hpp"

namespace game {

class UI_BUTTON;
class Upgrade_Dot;
class Upgrade_Individual_Module;
class UpgradeItemView;

class Customization_Manager : public Component {
 public:
  static inline Ref<Customization_Manager> Instance;
  // From the close-up's start to its end, also while a refill or the shop stands in for the panel.
  static inline Global<bool> isPanelActive;

  // The stars that buying the prop's chosen option would earn.
  static int GetStarRewardCount(const Upgrade_Individual_Module& upgrade);

  void Open(Upgrade_Dot& dot);
  void Choose_This_Obj(Ref<Rect> card);
  void Recheck_Active() { is_disabled = !chosenObject; }
  // The buttons' actions.
  void Accept();
  void Decline();
  void OnWatchAdButtonClick();
  // Plays the purchase of the chosen option, with the buttons away meanwhile.
  void ItemBought();
  // Takes the cards and the buttons away.
  void AnimationCustomizationEnd();
  void HolderToggle(bool value);
  void Hide();

  bool NeedToShowAdButton() const;
  bool IsCustomizationPurchasable(int index) const;
  // -1 when no card is chosen.
  int Get_Chosen_Customization_Index() const;
  Ref<UpgradeItemView> GetCustomizationCardView(int index) const { return choices.at(index); }
  float Get_Custom_Height() const { return customization_height; }
  // Null while the panel is closed.
  Ref<Upgrade_Individual_Module> CurrentProp() const;

  Ref<Node> holder_obj;
  Refs<UpgradeItemView> choices;
  Refs<Rect> choicesRt;
  Ref<Text> title;
  Refs<Image> starsRaiting;
  Refs<Node> starsRaitingVfxs;
  Picture enabledStarRaiting;
  Picture disabledStarRaiting;
  Ref<UI_BUTTON> accept_btn;
  Ref<UI_BUTTON> decline_btn;
  Ref<Text> acceptButtonLabel;
  Ref<Node> watchAdButton;
  // Stands in for the accept button while the chosen card is locked.
  Ref<Node> lockedText;
  float customization_height = 0;
  float higlightHeight = 60;

  Ref<Upgrade_Dot> current_dot;
  Ref<Rect> chosenObject;
  // No card is chosen.
  bool is_disabled = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void EnableUiObjects();
  void AnimationCustomizationEndButtons();
  void ResetButtonText();
  void RefreshButtonsText(bool changeButtonActivity);
  void ToggleButtons(bool isDisabled);
  void CheckLockedStates();
  void ToggleStarsRaiting(int count, bool playAnimation);
  void OnAdvCallbackReceived(bool success);

  // Closing the panel cancels it.
  Tween _nextStep;
};

}  // namespace game
