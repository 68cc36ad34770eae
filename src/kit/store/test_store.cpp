/*
 * Plays a store on top of a key-value ledger. A confirmed purchase commits an unfinished
 * transaction together with what it entitles to, and is then reported as processed. Finish removes
 * the unfinished entry; until then Initialize reports it again at each start. Initialize has to
 * come first, because products are looked up in its catalogue and purchases fail until its delayed
 * part has run. One sheet is open at a time, tracked by `_sheet`.
 */
#include "kit/store/test_store.hpp"

#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <utility>

#include "engine/scene/clock.hpp"
#include "engine/scene/errors.hpp"
#include "engine/scene/runtime.hpp"
#include "kit/store/store_sheet.hpp"

namespace kit {
namespace {

using namespace engine;

// The ledger holds texts only. These prefixes are followed by a transaction's id, or else by a product's.
const std::string kUnfinished = "unfinished/";
// Here and for kRenews the key's presence is what counts. The value is just some text, since
// Commit would remove a key with an empty one.
const std::string kOwned = "owned/";
const std::string kPaidUntil = "paid_until/";
const std::string kRenews = "renews/";
const std::string kTransactionCount = "transaction_count";

// A missing or unreadable number comes out as 0, because from_chars leaves its target alone on
// failure. Callers rely on it: the first transaction counts as 1, and a paid period of 0 means
// none.
std::int64_t ReadNumber(const IPreferences& ledger, const std::string& key) {
  const std::string text = ledger.GetString(key, {});
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

void TestStore::Initialize(std::vector<CatalogueEntry> catalogue) {
  _catalogue = std::move(catalogue);
  Later([this] {
    // Set before the event, so that a listener which asks IsReady at once gets the new state.
    _isInitialized = _conditions.available;
    initialized(_isInitialized);
    if (!_isInitialized) return;
    for (const std::string& key : _ledger.Keys()) {
      // The key "unfinished/1700000000-3" yields the transaction id "1700000000-3", and its value
      // is the product's id.
      if (key.starts_with(kUnfinished)) processed({key.substr(kUnfinished.size()), _ledger.GetString(key, {})});
    }
  });
}

std::vector<std::string> TestStore::TakeProblems() {
  std::vector<std::string> problems = _ledger.TakeProblems();
  for (std::string& problem : problems) problem.insert(0, "The test store's ledger of purchases: ");
  // The flag is set by the first call whatever it finds. Titles come from the catalogue, so a call
  // before Initialize would name products by their ids.
  if (!std::exchange(_toldLost, true)) {
    if (std::string lost = LostPurchases(); !lost.empty()) problems.push_back(std::move(lost));
  }
  return problems;
}

// The player knows products by their titles, and a transaction by nothing at all.
std::string TestStore::LostPurchases() const {
  std::vector<std::string> products;
  bool unfinished = false;
  for (const std::string& key : _ledger.LostKeys()) {
    unfinished = unfinished || key.starts_with(kUnfinished);
    for (const std::string& prefix : {kOwned, kPaidUntil, kRenews}) {
      if (!key.starts_with(prefix)) continue;
      const std::string id = key.substr(prefix.size());
      const CatalogueEntry* product = Find(id);
      const std::string title = product ? product->title : id;
      // A subscription can lose both its paid_until and its renews key, yet is named once.
      if (std::ranges::find(products, title) == products.end()) products.push_back(title);
    }
  }
  std::string report;
  if (!products.empty()) report = fmt::format("its record of \"{}\" is lost", fmt::join(products, "\", \""));
  if (unfinished) {
    report += fmt::format("{}a purchase that was not yet granted may be lost", report.empty() ? "" : ", and ");
  }
  if (!report.empty()) report = "The test store's ledger of purchases: " + report + ".";
  return report;
}

std::string TestStore::LocalizedPrice(const std::string& productId) const {
  const CatalogueEntry* product = Find(productId);
  return product ? product->price : std::string();
}

void TestStore::Purchase(const std::string& productId) {
  const CatalogueEntry* product = Find(productId);
  // A second request while a sheet is open fails at once, so that each request still gets its own
  // answer.
  if (!IsReady() || !product || _sheet) return ReportFailure(productId);
  // As a real store does, it charges nothing for what is owned and gives it back as restored.
  if (product->kind == ProductKind::NonConsumable && _ledger.Has(kOwned + product->id)) {
    // The captured pointer leads into `_catalogue`, so the catalogue must not be replaced while a
    // sheet is open.
    _sheet = ShowStoreSheet({product->title, "You already own this item", {}, "OK"}, [this, product](bool) {
      if (_conditions.failing) return ReportFailure(product->id);
      Later([this, id = product->id] { processed({{}, id}); });
    });
    return;
  }

  const char* terms = product->kind == ProductKind::Subscription ? " a week, until you cancel" : "";
  _sheet = ShowStoreSheet({product->title, product->price + terms, "Buy", "Cancel"}, [this, product](bool confirmed) {
    // The conditions are held by reference and read when the player answers, so a change made
    // while the sheet is open counts. Cancelling is reported as a failure too.
    confirmed && !_conditions.failing ? Charge(*product) : ReportFailure(product->id);
  });
}

void TestStore::Charge(const CatalogueEntry& product) {
  const std::int64_t now = clocks::UnixSeconds();
  const std::int64_t count = ReadNumber(_ledger, kTransactionCount) + 1;
  // The time keeps ids apart even when the ledger has been deleted and the count starts again.
  const Transaction transaction{fmt::format("{}-{}", now, count), product.id};

  // The entitlement and the unfinished entry go into one commit, so neither is stored without the
  // other. If the game stops before the grant, the unfinished entry brings the transaction back at
  // the next start.
  std::vector<std::pair<std::string, std::string>> changes{{kTransactionCount, std::to_string(count)},
                                                           {kUnfinished + transaction.id, product.id}};
  if (product.kind == ProductKind::NonConsumable) changes.emplace_back(kOwned + product.id, "yes");
  if (product.kind == ProductKind::Subscription) {
    // The period starts from now and replaces a stored end rather than adding to it.
    changes.emplace_back(kPaidUntil + product.id, std::to_string(now + kSubscriptionSeconds));
    changes.emplace_back(kRenews + product.id, "yes");
  }
  if (!Commit(changes)) return ReportFailure(product.id);
  Later([this, transaction] { processed(transaction); });
}

// False means that the entry was put back and the transaction is still open.
bool TestStore::Finish(const std::string& transactionId) { return Commit({{kUnfinished + transactionId, {}}}); }

void TestStore::Restore() {
  Later([this] {
    // Checked when the report is due rather than when it was asked for, so a delay can change the
    // outcome.
    if (!IsReady() || _conditions.failing) return restoreEnded(false);
    for (const CatalogueEntry& product : _catalogue) {
      if (_ledger.Has(kOwned + product.id) || PaidUntil(product.id)) processed({{}, product.id});
    }
    restoreEnded(true);
  });
}

// Renewals are worked out rather than recorded, so they also happen while the game is closed.
std::optional<std::int64_t> TestStore::PaidUntil(const std::string& productId) const {
  const std::int64_t end = ReadNumber(_ledger, kPaidUntil + productId);
  const std::int64_t now = clocks::UnixSeconds();
  if (end > now) return end;
  if (end <= 0 || !_ledger.Has(kRenews + productId)) return std::nullopt;
  // Adds whole weeks until the end lies after now. If the stored end passed two weeks and five
  // seconds ago, the division gives 2 and three weeks are added; if it is exactly now, one week is
  // added.
  return end + ((now - end) / kSubscriptionSeconds + 1) * kSubscriptionSeconds;
}

void TestStore::ManageSubscription(const std::string& productId) {
  const CatalogueEntry* product = Find(productId);
  if (!product || _sheet) return;

  SheetContent content{.title = product->title, .detail = "You are not subscribed", .dismiss = "Close"};
  if (const auto end = PaidUntil(productId)) {
    constexpr std::int64_t kDay = kSubscriptionSeconds / 7;
    // Rounds up to whole days: one second left shows as 1, exactly seven days as 7.
    const std::int64_t days = (*end - clocks::UnixSeconds() + kDay - 1) / kDay;
    const bool renews = _ledger.Has(kRenews + productId);
    content.detail = fmt::format("{} in {} day{}", renews ? "Renews" : "Cancelled: ends", days, days == 1 ? "" : "s");
    if (renews) {
      content.confirm = "Unsubscribe";
      content.dismiss = "Keep";
    }
  }
  _sheet = ShowStoreSheet(content, [this, productId](bool unsubscribe) {
    // Read again, since the period may have rolled over while the sheet was open.
    const auto end = PaidUntil(productId);
    // The stored end can be weeks old, because renewals are not recorded. Without writing the
    // current end along with dropping the renews key, PaidUntil would report the subscription as
    // over at once instead of letting the paid week run out.
    if (unsubscribe && end) Commit({{kPaidUntil + productId, std::to_string(*end)}, {kRenews + productId, {}}});
  });
}

const CatalogueEntry* TestStore::Find(const std::string& productId) const {
  const auto found = std::ranges::find(_catalogue, productId, &CatalogueEntry::id);
  return found == _catalogue.end() ? nullptr : &*found;
}

void TestStore::Later(Action report) {
  // Even without a delay the report is posted and not called directly, so a caller has returned
  // from its request before the answer arrives.
  if (_conditions.delay > 0) {
    After(_conditions.delay, std::move(report));
  } else {
    Post(this, std::move(report));
  }
}

void TestStore::ReportFailure(const std::string& productId) {
  // The id is captured by value, since the reference may be gone by the time the report runs.
  Later([this, productId] { failed(productId); });
}

bool TestStore::Commit(const std::vector<std::pair<std::string, std::string>>& changes) {
  const auto write = [this](const std::string& key, const std::string& value) {
    value.empty() ? _ledger.Remove(key) : _ledger.SetString(key, value);
  };
  std::vector<std::pair<std::string, std::string>> before;
  for (const auto& [key, value] : changes) {
    // A key that was absent is remembered as empty, which makes the undo below remove it again.
    before.emplace_back(key, _ledger.GetString(key, {}));
    write(key, value);
  }
  const auto problem = _ledger.Flush();
  if (!problem) {
    // Damage later in this run then loses nothing committed now: the copy is what a salvage takes lost rows from.
    if (const auto unrenewed = _ledger.RenewCopy()) {
      engine::WriteErrorLine("The test store cannot renew the copy of its ledger: {}", *unrenewed);
    }
    return true;
  }

  engine::WriteErrorLine("The test store cannot write its ledger: {}", *problem);
  // The undo runs forwards, so a key may appear only once in `changes`. Given twice, it would end
  // at its first new value instead of the old one.
  for (const auto& [key, value] : before) write(key, value);
  return false;
}

}  // namespace kit
