// The catalogue: each product's listing in the store, and what it grants.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kit/store/purchase_service.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

class Data;
class IData;
struct StoreSettings;

namespace StoreHelper {
inline constexpr char CoinsPack1Id[] = "vantor.jory.coins1";
inline constexpr char CoinsPack2Id[] = "vantor.jory.coins2";
inline constexpr char CoinsPack3Id[] = "vantor.jory.coins3";
inline constexpr char CoinsPack4Id[] = "vantor.jory.coins4";
inline constexpr char VIPId[] = "vantor.jory.vip";
inline constexpr char NoAds[] = "vantor.jory.noads";

// Its `price` is the one shown while the store has none.
const kit::CatalogueEntry& ListingOf(ProductType type);
inline const std::string& ProductTypeToId(ProductType type) { return ListingOf(type).id; }
std::optional<ProductType> ProductIdToType(std::string_view id);
}  // namespace StoreHelper

class Product {
 public:
  using Type = ProductType;

  explicit Product(Type productType) : type(productType) {}
  virtual ~Product() = default;

  const std::string& id() const { return StoreHelper::ProductTypeToId(type); }
  const std::string& defaultPrice() const { return StoreHelper::ListingOf(type).price; }
  virtual void FinalizeSuccessfullPurchase() = 0;
  // Found again by restoring purchases, after the save that held it was lost.
  virtual void FinalizeRestoredPurchase() { FinalizeSuccessfullPurchase(); }
  virtual void FinalizeFailedPurchase() {}

  const Type type;
};

class ProductCoins final : public Product {
 public:
  ProductCoins(Type pack, const StoreSettings& settings, IData& data)
      : Product(pack), _settings(settings), _data(data) {}

  // Of the purchase that follows so many at this location.
  int GetAmount(int purchasesCount) const;
  void FinalizeSuccessfullPurchase() override;

 private:
  const StoreSettings& _settings;
  IData& _data;
};

std::vector<std::unique_ptr<Product>> MakeCatalogue(const StoreSettings& settings, Data& data);

}  // namespace game
