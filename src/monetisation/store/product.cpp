#include "monetisation/store/product.hpp"

#include "core/data/data.hpp"
#include "core/game.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/store/store_settings.hpp"
#include "monetisation/vip/i_vip_model.hpp"

namespace game {
namespace {

class ProductCoins final : public Product {
 public:
  ProductCoins(Type pack, const StoreSettings& settings, IData& data)
      : Product(pack), _settings(settings), _data(data) {}

  void FinalizeSuccessfullPurchase() override {
    const int amount = _settings.Amount(type, _data.Store().GetPurchasesCountOnLastLocation(type));
    _data.Resources().Add(ResourceType::Coin, amount, ResourceFlow::INAPP);
  }

 private:
  const StoreSettings& _settings;
  IData& _data;
};

class ProductVIP final : public Product {
 public:
  ProductVIP() : Product(Type::VIP) {}

  void FinalizeSuccessfullPurchase() override { Game::Instance()->VIPModel().PurchaseCompleted(); }
  void FinalizeFailedPurchase() override { Game::Instance()->VIPModel().PurchaseFailed(); }
};

class ProductNoAds final : public Product {
 public:
  explicit ProductNoAds(StoreData& data) : Product(Type::NoAds), _data(data) {}

  void FinalizeSuccessfullPurchase() override { _data.noAdsPurchased = true; }

 private:
  StoreData& _data;
};

}  // namespace

const kit::CatalogueEntry& StoreHelper::ListingOf(ProductType type) {
  using enum kit::ProductKind;
  static const std::map<ProductType, kit::CatalogueEntry> kListings{
      {ProductType::Coins1, {"vantor.jory.coins1", Consumable, "Handful of coins", "$1.99"}},
      {ProductType::Coins2, {"vantor.jory.coins2", Consumable, "Stack of coins", "$7.99"}},
      {ProductType::Coins3, {"vantor.jory.coins3", Consumable, "Bag of coins", "$14.99"}},
      {ProductType::Coins4, {"vantor.jory.coins4", Consumable, "Chest of coins", "$29.99"}},
      {ProductType::VIP, {"vantor.jory.vip", Subscription, "VIP membership", "$4.99"}},
      {ProductType::NoAds, {"vantor.jory.noads", NonConsumable, "No ads", "$4.99"}},
  };
  return kListings.at(type);
}

std::vector<std::unique_ptr<Product>> MakeCatalogue(const StoreSettings& settings, Data& data) {
  std::vector<std::unique_ptr<Product>> products;
  for (int pack = 0; pack < kCoinPackCount; ++pack) {
    products.push_back(std::make_unique<ProductCoins>(static_cast<ProductType>(pack), settings, data));
  }
  products.push_back(std::make_unique<ProductVIP>());
  products.push_back(std::make_unique<ProductNoAds>(data.StoreEditable()));
  return products;
}

}  // namespace game
