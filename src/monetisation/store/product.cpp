/*
 * Ties each product type to its store listing and to what a finished purchase does. Coins go to
 * the wallet, no-ads sets a flag in the store data, and VIP is passed on to its own model. The
 * products keep references to the settings and data they are made with, so those must outlive the
 * catalogue.
 */
#include "monetisation/store/product.hpp"

#include "core/data/data.hpp"
#include "core/game.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/enum_names.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/store/store_settings.hpp"
#include "monetisation/vip/i_vip_model.hpp"

namespace game {
namespace {

// Passes on all three outcomes, because the VIP model tells a restored membership from a new one.
// The other products treat a restored purchase as a new one and ignore a failed one.
class ProductVIP final : public Product {
 public:
  ProductVIP() : Product(Type::VIP) {}

  void FinalizeSuccessfullPurchase() override { Game::Instance()->VIPModel().PurchaseCompleted(); }
  void FinalizeRestoredPurchase() override { Game::Instance()->VIPModel().PurchaseRestored(); }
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
  // Built at the first call and kept until the program ends, so references to its ids and prices
  // stay valid.
  static const std::map<ProductType, kit::CatalogueEntry> kListings{
      {ProductType::Coins1, {CoinsPack1Id, Consumable, "Handful of coins", "$1.99"}},
      {ProductType::Coins2, {CoinsPack2Id, Consumable, "Stack of coins", "$7.99"}},
      {ProductType::Coins3, {CoinsPack3Id, Consumable, "Bag of coins", "$14.99"}},
      {ProductType::Coins4, {CoinsPack4Id, Consumable, "Chest of coins", "$29.99"}},
      {ProductType::VIP, {VIPId, Subscription, "VIP membership", "$4.99"}},
      {ProductType::NoAds, {NoAds, NonConsumable, "No ads", "$4.99"}},
  };
  // Throws for a type without a listing. The search below asks for each type in turn, so a new
  // type needs an entry here.
  return kListings.at(type);
}

std::optional<ProductType> StoreHelper::ProductIdToType(std::string_view id) {
  for (const ProductType type : EnumValues<ProductType>()) {
    if (ProductTypeToId(type) == id) return type;
  }
  // An id that matches no listing is an ordinary result, which callers have to handle.
  return std::nullopt;
}

int ProductCoins::GetAmount(int purchasesCount) const {
  // With 500 coins and a multiplier of 3 this gives 1500 while the bonus applies, otherwise 500.
  return _settings.CoinsValues(type) *
         (_settings.HasBonus(type, purchasesCount) ? _settings.CoinsMultipliers(type) : 1);
}

void ProductCoins::FinalizeSuccessfullPurchase() {
  // The count must not include this purchase yet, or the bonus would be judged one purchase too
  // late.
  const int amount = GetAmount(_data.Store().GetPurchasesCountOnLastLocation(type));
  _data.Resources().Add(ResourceType::Coin, amount, ResourceFlow::INAPP);
}

std::vector<std::unique_ptr<Product>> MakeCatalogue(const StoreSettings& settings, Data& data) {
  std::vector<std::unique_ptr<Product>> products;
  for (int pack = 0; pack < kCoinPackCount; ++pack) {
    // The cast relies on the coin packs being the first product types, numbered from 0.
    products.push_back(std::make_unique<ProductCoins>(static_cast<ProductType>(pack), settings, data));
  }
  products.push_back(std::make_unique<ProductVIP>());
  products.push_back(std::make_unique<ProductNoAds>(data.StoreEditable()));
  return products;
}

}  // namespace game
