/*
 * Holds the booster records in one list, read from the save at creation or, when the save yields
 * no records, from the remote config. The static methods reach that list through `instance`, and
 * spending is an `Add` of -1. After loading, every change of charges passes through one clamp that
 * also raises the count event. `Add` then redraws the bar and saves, in that order.
 */
#include "perks/boosters/boosters_currency.hpp"

#include <algorithm>

#include "core/config/remote_json.hpp"
#include "core/data/a.hpp"
#include "core/data/saved_json.hpp"
#include "core/logger.hpp"
#include "economy/wallet/resource_flow.hpp"
#include "engine/data/enum_names.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_controller.hpp"

namespace game {
namespace {

constexpr int kDebugGrant = 10;
// Of charges and of prices: far beyond play, and safe to add to and to scale.
constexpr int kLargest = 1'000'000;

// A price below zero would pay the player, and a debt of charges would swallow rewards.
BoostersList WithinLimits(BoostersList list) {
  for (Booster& record : list.boosters) {
    record.price = std::clamp(record.price, 0, kLargest);
    record.charges = std::clamp(record.charges, 0, kLargest);
  }
  return list;
}

// Empty when nothing has been saved, or the text is damaged.
BoostersList ReadSaved() {
  return WithinLimits(V::GetRecord<BoostersList>(A::BOOSTERS_CURRENCY).value_or(BoostersList{}));
}

// Returns the first record of the type, or null when there is none. The pointer reaches into
// `list`, so it must not outlive that list or a change of its vector.
Booster* Find(BoostersList& list, BoosterType type) {
  const auto found = std::ranges::find(list.boosters, type, &Booster::type);
  return found == list.boosters.end() ? nullptr : &*found;
}

std::optional<Booster> CopyOf(const Booster* record) { return record ? std::optional(*record) : std::nullopt; }

}  // namespace

const std::map<PERKS, BoosterType> Boosters_Currency::PerkToBooster{
    {PERKS::PERK_BOOSTER_UNDO, BoosterType::UNDO},
    {PERKS::PERK_BOOSTER_SHUFFLE, BoosterType::SHUFFLE},
    {PERKS::PERK_BOOSTER_ERASE, BoosterType::ERASE},
};

void Boosters_Currency::OnCreate() {
  // Must come first: `LoadInitialBoosters` calls `Save`, which does nothing without an instance.
  // The event comes last, so that its listeners find the list filled.
  instance = this;
  _boosters = ReadSaved();
  if (_boosters.boosters.empty()) LoadInitialBoosters();
  BoostersChargesCountChanged();
}

void Boosters_Currency::LoadInitialBoosters() {
  _boosters = WithinLimits(ReadRemoteJson<BoostersList>("boosters_currency", [](const BoostersList& list) {
    return std::ranges::all_of(list.boosters, [](const Booster& record) {
      return std::ranges::count(EnumValues<BoosterType>(), record.type) == 1;
    });
  }));
  // Saved at once, so the next start finds these records and neither reads the config nor reports
  // the initial charges again. An empty table is the exception: it is read anew each time.
  Save();
  for (const Booster& record : _boosters.boosters) {
    if (!record.IsEnough()) continue;
    GameAnalytics::TrackResourceMovement(record.type, ResourceFlow::INITIAL_VALUE, 0, record.charges);
  }
}

std::optional<Booster> Boosters_Currency::GetBoosterByType(BoosterType type) {
  if (instance) return CopyOf(Find(instance->_boosters, type));
  Logger::Warning("Booster instance is equals to null!");
  // The list is a local, so the caller needs a copy of the record; a pointer into it would dangle
  // after the return.
  BoostersList saved = ReadSaved();
  return CopyOf(Find(saved, type));
}

void Boosters_Currency::UseBooster(BoosterType type) { Add(type, -1, true); }

void Boosters_Currency::Add(BoosterType type, int amount, bool refresh) {
  if (!instance) return;
  if (Booster* record = Find(instance->_boosters, type)) {
    ChangeBoosterCharges(*record, amount);
    instance->RefreshBar(refresh);
  }
  Save();
}

void Boosters_Currency::GiveTutorialBoosterCharges(BoosterType type, int extraCharges) {
  const auto record = GetBoosterByType(type);
  // With `extraCharges` 2 the target is 3: a player with 1 charge gets 2 more, and one with 3 or
  // more gets nothing, not even an analytics entry.
  const int target = extraCharges + 1;
  if (!record || record->charges >= target) return;
  const int amount = record->charges < 0 ? 0 : target - record->charges;
  Add(type, amount, true);
  GameAnalytics::TrackResourceMovement(type, ResourceFlow::BOOSTER_TUTORIAL, 0, amount);
}

void Boosters_Currency::DebugAddBoosters() {
  if (!instance) return;
  for (Booster& record : instance->_boosters.boosters) ChangeBoosterCharges(record, kDebugGrant);
  instance->RefreshBar(true);
}

void Boosters_Currency::Save() {
  if (instance) V::SaveRecord(A::BOOSTERS_CURRENCY, instance->_boosters);
}

void Boosters_Currency::ChangeBoosterCharges(Booster& record, int delta) {
  // The sum is made in 64 bits, so no `int` delta can overflow it before the clamp. For example,
  // 999,995 charges plus 10 make 1,000,005, which is stored as 1,000,000.
  record.charges =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{record.charges} + delta, -kLargest, kLargest));
  BoostersChargesCountChanged();
}

void Boosters_Currency::RefreshBar(bool refresh) const {
  if (_panelBoosters) _panelBoosters->_boostersController->UpdateStates(refresh);
}

}  // namespace game
