// The one-time offer of the no-ads product, at the start of one campaign level.
#pragma once

#include <string>

#include "monetisation/dialog_slot.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

class IRemoteSettings;
class IStoreModel;
class IUserProfile;
class StoreData;
struct UIEntitiesCollection;

class INoAdsModel {
 public:
  virtual ~INoAdsModel() = default;
  virtual void Buy() = 0;
  virtual std::string GetPrice() const = 0;
  virtual void HideNoAdsDialog() = 0;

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
  void Initialize(INoAdsModel& noAdsModel);
  void Buy() { _model->Buy(); }
  void Close() { _model->HideNoAdsDialog(); }

 private:
  void PlayAppearance();

  Parts _parts;
  Ref<INoAdsModel> _model;
};

class NoAdsModel final : public Object, public INoAdsModel {
 public:
  NoAdsModel(const UIEntitiesCollection& entities, IStoreModel& store, StoreData& storeData,
             const IUserProfile& profile, const IRemoteSettings& remote);

  void Buy() override;
  std::string GetPrice() const override;
  void HideNoAdsDialog() override { _dialog.Hide(); }

 private:
  void OnPlayableStageChanged(int stage);
  void OnPurchaseEnded(bool success, ProductType type);

  DialogSlot<NoAdsDialog> _dialog;
  IStoreModel& _store;
  StoreData& _storeData;
  const IUserProfile& _profile;
  const IRemoteSettings& _remote;
};

}  // namespace game
