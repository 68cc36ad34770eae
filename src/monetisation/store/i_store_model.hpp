// The shop as its screens see it.
#pragma once

#include <string>

#include "core/prelude.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

class Product;

class IStoreModel {
 public:
  virtual ~IStoreModel() = default;
  // True when the purchase was handed to the store.
  virtual bool Buy(ProductType type) = 0;
  virtual std::string GetPrice(ProductType type) const = 0;
  virtual void RestorePurchases() = 0;

  Event<> StoreInitialized;
  // The product has been granted and saved.
  Event<const Product&> PurchaseProcessed;
  Event<ProductType> PurchaseProcessingStarted;
  Event<bool, ProductType> PurchaseProcessingEnded;
  // After whatever was restored has been processed; false when the store could not be asked.
  Event<bool> RestoreEnded;
};

}  // namespace game
