// What is saved of the shop.
#pragma once

#include <map>
#include <string>

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

// The two no-ads flags can only be read through this interface; the purchase counts can also be
// changed.
class IStoreData {
 public:
  virtual ~IStoreData() = default;
  virtual bool IsNoAdsPurchased() const = 0;
  virtual bool IsNoAdsDialogShown() const = 0;
  virtual int GetPurchasesCountOnLastLocation(ProductType type) const = 0;
  virtual void IncreasePurchasesCountOnLastLocation(ProductType type) = 0;
  // Brings the first-purchase bonuses back.
  virtual void ResetPurchasesCountOnLastLocation() = 0;
};

class StoreData final : public Object, public IStoreData, public SavedPart<StoreData> {
 public:
  bool IsNoAdsPurchased() const override { return noAdsPurchased; }
  bool IsNoAdsDialogShown() const override { return noAdsDialogShown; }
  int GetPurchasesCountOnLastLocation(ProductType type) const override { return coinsPurchasesCount.at(type); }
  // A type without an entry starts at 0, so its first increase gives 1.
  void IncreasePurchasesCountOnLastLocation(ProductType type) override { ++coinsPurchasesCount[type]; }
  // Zeroes the counts but keeps the entries, so types already present stay readable through at().
  void ResetPurchasesCountOnLastLocation() override {
    for (auto& [type, count] : coinsPurchasesCount) count = 0;
  }

  // Not limited to coin packs: StoreModel increases the count for whatever product type it grants.
  std::map<ProductType, int> coinsPurchasesCount;
  bool noAdsPurchased = false;
  bool noAdsDialogShown = false;
};

}  // namespace game
