/*
 * Carries purchases between the game and the purchase service. Construction subscribes to the
 * service's events and then initializes it with listings made from the catalogue. Buy hands over a
 * product id, and the result comes back through OnPurchaseProcessed or OnPurchaseFailed, which
 * look the product up, let it finalize itself and raise the model's events. A mark per transaction
 * keeps one that is reported again from being granted twice.
 */
#include "monetisation/store/store_model.hpp"

#include <fmt/format.h>

#include "core/data/data.hpp"
#include "core/data/v.hpp"
#include "core/logger.hpp"
#include "engine/data/enum_names.hpp"
#include "monetisation/store/store_data.hpp"

namespace game {

StoreModel::StoreModel(kit::IPurchaseService& service, const StoreSettings& settings, Data& data)
    : _service(service), _data(data), _products(MakeCatalogue(settings, data)) {
  // Subscribed before Initialize, so that events raised while it runs are not missed.
  _service.processed.Add(this, &StoreModel::OnPurchaseProcessed);
  _service.failed.Add(this, &StoreModel::OnPurchaseFailed);
  _service.restoreEnded.Add(this, [this](bool success) { RestoreEnded(success); });
  _service.initialized.Add(this, [this](bool success) {
    if (success) StoreInitialized();
  });

  std::vector<kit::CatalogueEntry> listings;
  for (const auto& product : _products) listings.push_back(StoreHelper::ListingOf(product->type));
  _service.Initialize(std::move(listings));
  for (const std::string& problem : _service.TakeProblems()) Logger::Error(problem);
}

bool StoreModel::Buy(ProductType type) {
  // Raised before the checks, so listeners that saw the start also get the end when the purchase
  // is refused below.
  PurchaseProcessingStarted(type);
  const Product* product = _service.IsReady() ? GetProduct(type) : nullptr;
  if (!product) {
    PurchaseProcessingEnded(false, type);
    return false;
  }
  _service.Purchase(product->id());
  return true;
}

std::string StoreModel::GetPrice(ProductType type) const {
  // The catalogue's default price serves both when the service is not ready and when it has no
  // price text.
  const std::string price = _service.IsReady() ? _service.LocalizedPrice(StoreHelper::ProductTypeToId(type)) : "";
  return price.empty() ? GetDefaultPrice(type) : price;
}

std::string StoreModel::GetDefaultPrice(ProductType type) const {
  const Product* product = GetProduct(type);
  return product ? product->defaultPrice() : "";
}

// The grant and its mark reach the disk in one save. Killed before it, the game has neither and grants at the next
// launch; killed after it, the game finds the mark and only finishes the transaction.
void StoreModel::OnPurchaseProcessed(const kit::Transaction& transaction) {
  Product* product = GetReportedProduct(transaction.productId);
  if (!product) return;

  // An empty id means a restored purchase: it is granted on each report, gets no mark and is not
  // finished with the service.
  const bool isRestored = transaction.id.empty();
  const std::string mark = kGrantedKey + transaction.id;
  const bool isNew = isRestored || !V::HasKey(mark);
  if (isNew) {
    isRestored ? product->FinalizeRestoredPurchase() : product->FinalizeSuccessfullPurchase();
    _data.Store().IncreasePurchasesCountOnLastLocation(product->type);
    if (!isRestored) V::Save(mark, 1);
  }
  // The order matters: finish only what was saved, and drop the mark only once finishing
  // succeeded. If either step fails the mark stays, so a repeat report of the same id skips the
  // grant and tries both steps again.
  if (_data.Save() && !isRestored && _service.Finish(transaction.id)) V::Remove(mark);
  if (!isNew) return;

  PurchaseProcessed(*product);
  PurchaseProcessingEnded(true, product->type);
}

void StoreModel::OnPurchaseFailed(const std::string& productId) {
  Product* product = GetReportedProduct(productId);
  if (!product) return;
  product->FinalizeFailedPurchase();
  PurchaseProcessingEnded(false, product->type);
}

Product* StoreModel::GetProduct(ProductType type) const {
  // The projection works on the unique_ptr elements because std::invoke dereferences them to reach
  // the member.
  const auto found = std::ranges::find(_products, type, &Product::type);
  if (found != _products.end()) return found->get();
  Logger::Error(fmt::format("Product key not found for product {}", EnumName(type)));
  return nullptr;
}

Product* StoreModel::GetReportedProduct(const std::string& id) const {
  // The lookup can fail twice: the id is unknown to StoreHelper, or its type is not in the
  // catalogue, which GetProduct logs. Both give null, and the callers then return without raising
  // events.
  if (const auto type = StoreHelper::ProductIdToType(id)) return GetProduct(*type);
  Logger::Error(fmt::format("PurchasingModel.OnPurchaseProcessed() error: product {} not found", id));
  return nullptr;
}

// Unlike StoreModel::Buy, a refusal here raises no start or end event.
bool DisabledStoreModel::Buy(ProductType type) {
  Logger::Warning(fmt::format("An attempt to buy {} through DisabledStoreModel", EnumName(type)));
  return false;
}

std::string DisabledStoreModel::GetPrice(ProductType type) const {
  Logger::Warning(fmt::format("An attempt to get {} price through DisabledStoreModel", EnumName(type)));
  return {};
}

void DisabledStoreModel::RestorePurchases() {
  Logger::Warning("An attempt to restore purchases through DisabledStoreModel");
}

}  // namespace game
