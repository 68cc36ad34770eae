// The membership's offer and its purchase confirmation, and the controller that shows all three VIP dialogs.
#pragma once

#include "monetisation/dialog_slot.hpp"
#include "monetisation/vip/vip_claim_rewards_dialog.hpp"
#include "monetisation/vip/vip_settings.hpp"

namespace game {

class IVIPModel;
struct UIEntitiesCollection;

// The offer. Init comes first, because GetVip and Close use what it stores.
class VIPDialog final : public Component {
 public:
  // Counts the perks row as well: three rewards and the perks make four and scroll, two rewards do
  // not.
  static constexpr int MinRewardsCountToEnableScrollRect = 4;

  struct Parts {
    Ref<Text> topLabel;
    Ref<Text> bottomLabel;
    Ref<Node> rewards;
    Ref<Node> getVipButton;
  };
  explicit VIPDialog(const Parts& parts) : _parts(parts) {}

  void Init(IVIPModel& vipModel, VIPTempUIController& uiController, const VIPSettings& vipSettings);
  void GetVip();
  void Close();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Parts _parts;
  Ref<IVIPModel> _model;
  Ref<VIPTempUIController> _ui;
  // Not owned, and null until Init.
  const VIPSettings* _settings = nullptr;
};

// Asks for a final yes before the purchase. Purchase does not close it; only Close does so from
// within this class.
class VIPPurchaseConfirmationDialog final : public Component {
 public:
  struct Parts {
    Ref<Text> question;
    Ref<Text> price;
    Ref<Text> duration;
    Ref<Text> description;
    // Also the anchor for the tooltip shown when the purchase cannot start.
    Ref<Node> purchaseButton;
    Ref<Node> termsButton;
    // Switched on and off by the model's WaitingForPurchaseStatusChanged event.
    Ref<Node> processing;
  };
  explicit VIPPurchaseConfirmationDialog(const Parts& parts) : _parts(parts) {}

  void Init(VIPTempUIController& uiController, IVIPModel& vipModel, const VIPSettings& vipSettings);
  void Purchase();
  void ShowTerms();
  void Close();

 private:
  Parts _parts;
  Ref<IVIPModel> _model;
  Ref<VIPTempUIController> _ui;
};

// Gives each dialog a slot of its own, so showing one does not hide another: GetVip closes the
// offer itself before it opens the confirmation. The Show methods hand back the dialog without
// filling it, so the caller has to run its Init next.
class VIPTempUIController final : public Object {
 public:
  explicit VIPTempUIController(const UIEntitiesCollection& entities);

  VIPDialog& ShowVIPDialog() { return _offer.Show(); }
  VIPClaimRewardsDialog& ShowClaimDialog() { return _claim.Show(); }
  VIPPurchaseConfirmationDialog& ShowVIPPurchaseConfirmationDialog() { return _confirmation.Show(); }
  // Does more than empty the slot: it also stops a running tooltip, so hide the offer through
  // here.
  void HideVIPDialog();
  void HideClaimDialog() { _claim.Hide(); }
  void HideVIPPurchaseConfirmationDialog() { _confirmation.Hide(); }
  bool IsAnyVIPRelatedUIShown() const { return _offer.IsShown() || _claim.IsShown() || _confirmation.IsShown(); }

 private:
  DialogSlot<VIPDialog> _offer;
  DialogSlot<VIPClaimRewardsDialog> _claim;
  DialogSlot<VIPPurchaseConfirmationDialog> _confirmation;
};

}  // namespace game
