// The one-time offer of the no-ads product, at the start of one campaign level.
#pragma once

#include <string>

#include "monetisation/dialog_slot.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

// Ties the no-ads offer together: the model owns the UI controller, the controller owns the slot
// that creates and destroys the dialog, and the dialog is handed the model and controller through
// Initialize. A press on the dialog's buy button goes back to the model through INoAdsModel, so
// the dialog never touches the store itself.
class IRemoteSettings;
class IStoreModel;
class IUserProfile;
class NoAdsTempUIController;
class StoreData;
struct UIEntitiesCollection;

class INoAdsModel {
 public:
  virtual ~INoAdsModel() = default;
  virtual void Buy() = 0;
  virtual std::string GetPrice() const = 0;

  Event<bool> WaitingForPurchaseStatusChanged;
};

class NoAdsDialog final : public Component {
 public:
  struct Parts {
    Ref<Text> price;
    Ref<Node> processing;
    Ref<Node> dimming;
    Ref<Node> animationRoot;
    Ref<Node> header;
    Ref<Node> buyButton;
    Ref<Node> closeButton;
    Ref<Node> particles;
  };
  explicit NoAdsDialog(const Parts& parts) : _parts(parts) {}

  // The dialog waits for the curtain to open, then pops in piece by piece.
  void Initialize(INoAdsModel& noAdsModel, NoAdsTempUIController& uiController);
  // Needs _model, which the constructor leaves empty, so Initialize must run before the button can
  // be pressed.
  void Buy() { _model->Buy(); }
  void Close();

 private:
  void PlayAppearance();

  Parts _parts;
  Ref<INoAdsModel> _model;
  Ref<NoAdsTempUIController> _ui;
};

class NoAdsTempUIController final : public Object {
 public:
  explicit NoAdsTempUIController(const UIEntitiesCollection& entities);

  // Showing again replaces the dialog that is up, so do not keep a reference returned by an
  // earlier call.
  NoAdsDialog& ShowNoAdsDialog() { return _dialog.Show(); }
  void HideNoAdsDialog() { _dialog.Hide(); }
  bool IsNoAdsDialogActive() const { return _dialog.IsShown(); }

 private:
  DialogSlot<NoAdsDialog> _dialog;
};

class NoAdsModel final : public Object, public INoAdsModel {
 public:
  NoAdsModel(const UIEntitiesCollection& entities, IStoreModel& store, StoreData& storeData,
             const IUserProfile& profile, const IRemoteSettings& remote);

  void Buy() override;
  std::string GetPrice() const override;

 private:
  void OnPlayableStageChanged(int stage);
  void OnPurchaseEnded(bool success, ProductType type);

  NoAdsTempUIController _ui;
  // Held by reference, as are the three below, so all four must outlive this model.
  IStoreModel& _store;
  StoreData& _storeData;
  const IUserProfile& _profile;
  const IRemoteSettings& _remote;
};

}  // namespace game
