// The catalogue: each product's listing in the store, and what it grants.
#pragma once

#include <memory>
#include <vector>

#include "kit/store/purchase_service.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

class Data;
struct StoreSettings;

namespace StoreHelper {
// Its `price` is the one shown while the store has none.
const kit::CatalogueEntry& ListingOf(ProductType type);
inline const std::string& ProductTypeToId(ProductType type) { return ListingOf(type).id; }
}  // namespace StoreHelper

class Product {
 public:
  using Type = ProductType;

  explicit Product(Type productType) : type(productType) {}
  virtual ~Product() = default;

  const std::string& id() const { return StoreHelper::ProductTypeToId(type); }
  virtual void FinalizeSuccessfullPurchase() = 0;
  virtual void FinalizeFailedPurchase() {}

  const Type type;
};

std::vector<std::unique_ptr<Product>> MakeCatalogue(const StoreSettings& settings, Data& data);

}  // namespace game
