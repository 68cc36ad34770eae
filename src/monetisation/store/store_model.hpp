// The game's side of the store: hands it purchases, and grants what it reports bought exactly once.
#pragma once

#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/product.hpp"

namespace game {

class StoreModel final : public Object, public IStoreModel {
 public:
  // Followed by a transaction's id: saved together with its grant, until the store has been told.
  static constexpr char kGrantedKey[] = "granted_transaction_";

  StoreModel(kit::IPurchaseService& service, const StoreSettings& settings, Data& data);

  bool Buy(ProductType type) override;
  std::string GetPrice(ProductType type) const override;
  void RestorePurchases() override { _service.Restore(); }

 private:
  std::string GetDefaultPrice(ProductType type) const;
  // Both report one that is not in the catalogue.
  Product* GetProduct(ProductType type) const;
  Product* GetReportedProduct(const std::string& id) const;
  void OnPurchaseProcessed(const kit::Transaction& transaction);
  void OnPurchaseFailed(const std::string& productId);

  kit::IPurchaseService& _service;
  Data& _data;
  std::vector<std::unique_ptr<Product>> _products;
};

// With the shop switched off: sells nothing and never becomes ready.
class DisabledStoreModel final : public Object, public IStoreModel {
 public:
  bool Buy(ProductType type) override;
  std::string GetPrice(ProductType type) const override;
  void RestorePurchases() override;
};

}  // namespace game
