/*
 * Picks the cards position by position, each from the first row of the table that passes the
 * tests, and makes up the number with coins. The tests read the cards already in the offer and the
 * barred ids, so each pick narrows the next. A premade offer skips the tests and takes its ids and
 * values as written.
 */
#include "perks/catalogue/offer_draw.hpp"

#include <algorithm>

#include "engine/scene/random.hpp"

namespace game {
namespace {

using enum PERKS;

constexpr int kFallbackCoins = 2;

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

std::shared_ptr<PerkSlot> MakeCard(std::shared_ptr<const PerkSlotsData> row, int position, const OfferContext& context,
                                   std::optional<int> value = {}) {
  const bool isGamble = position == kGambleCard && context.gambleUnlocked;
  return std::make_shared<PerkSlot>(std::move(row), PerkSlot::Card{position, isGamble, value});
}

// Leaves the multipliers empty, so the value stays as given even on the gamble card.
std::shared_ptr<const PerkSlotsData> SingleValueRow(int id, int value) {
  return std::make_shared<const PerkSlotsData>(PerkSlotsData{.id = id, .values = {value}});
}

void FillWithCoins(PerkSlots& offer, const PerkSlots& table, const OfferContext& context) {
  const auto coins = std::ranges::find(table, PERK_COINS, &PerkSlot::getPerkType);
  // Takes the table's coin row whatever its limits and chances; without one, a card is worth 2.
  const auto row = coins != table.end() ? (*coins)->data : SingleValueRow(static_cast<int>(PERK_COINS), kFallbackCoins);
  while (offer.size() < kOfferSize) offer.push_back(MakeCard(row, static_cast<int>(offer.size()), context));
}

// Hearts mean nothing under unlimited lives, and gems nothing in master mode.
bool IsUseless(PERKS type, const OfferContext& context) {
  switch (type) {
    case PERK_LIFE:
      return !context.lowOnHearts || !context.heartsAtStake;
    case PERK_LIFE_ON_LOOSE:
      return !context.heartsAtStake;
    case PERK_X2_GEMS_IN_NEXT_STAGE:
      return !context.heartsAtStake || context.masterMode;
    case PERK_COINS_IN_NEXT_STAGE:
      return !context.masterMode;
    case PERK_GEMS:
    case PERK_REWARDS_MULTIPLY_GEMS:
    case PERK_REWARDS_MULTIPLY:
      return context.masterMode;
    default:
      return false;
  }
}

bool IsExcluded(const PerkSlot& row, int position, const PerkSlots& offer, const std::vector<int>& barred,
                const OfferContext& context) {
  if (!row.canAppearInSlots() || Contains(row.data->ban_stage, context.stage) || Contains(barred, row.getId())) {
    return true;
  }
  if (row.isVipPerk()) {
    // A covered card must never turn out to be one that the player may not take.
    if (position == kGambleCard && !context.vipActive) return true;
    // An offer holds one VIP card at most.
    if (std::ranges::any_of(offer, &PerkSlot::isVipPerk)) return true;
  }
  return IsUseless(row.getPerkType(), context);
}

bool IsAccepted(const PerkSlot& row, int position, const PerkSlots& offer, const std::vector<int>& barred,
                const OfferContext& context) {
  // A test perk lifts the exclusions at every position, but the copy limit at the end still
  // counts.
  const bool testing = context.testPerk != PERK_UNKNOWN;
  const bool scripted = position == kGambleCard && context.scripted;
  if (!testing && IsExcluded(row, position, offer, barred, context)) return false;
  // The script names the row, so no chance is rolled for it. If that row is excluded, the position
  // gets no card and coins make up the number.
  if (!testing && scripted && row.getId() != context.scripted->ID) return false;

  // Each row tried rolls anew: a chance of 30 accepts rolls up to 30, and a position missing from
  // the row's list counts as 0.
  if (testing && position == context.testIndex) {
    if (row.getPerkType() != context.testPerk) return false;
  } else if (!scripted && engine::rng::Range(1, 101) > row.getChance(position)) {
    return false;
  }
  // With `copy_max` 1, a row already in the offer has a count of 1 and fails; with 0 it is never
  // drawn.
  return std::ranges::count(offer, row.getId(), &PerkSlot::getId) < row.data->copy_max;
}

}  // namespace

PerkSlots DrawOffer(const PerkSlots& table, std::vector<int>& barred, const OfferContext& context) {
  PerkSlots offer;
  for (int position = 0; position < kOfferSize; ++position) {
    const auto accepted = std::ranges::find_if(
        table, [&](const auto& row) { return IsAccepted(*row, position, offer, barred, context); });
    if (accepted == table.end()) continue;

    const PerkSlot& row = **accepted;
    std::optional<int> value;
    if (position == kGambleCard && context.scripted && context.scripted->value != 0) value = context.scripted->value;
    // The card shares the row's data but draws its own value, so two cards of one row can differ.
    offer.push_back(MakeCard(row.data, position, context, value));
    offer.back()->selectedCount = row.selectedCount;
    // Takes effect from the next position on, and stays in the caller's list for later offers.
    barred.insert(barred.end(), row.data->dependant.begin(), row.data->dependant.end());
  }
  FillWithCoins(offer, table, context);
  return offer;
}

PerkSlots PremadeOffer(const PremadePerks& premade, const PerkSlots& table, const OfferContext& context) {
  // Only the first level record is read.
  if (premade.levels.empty() || context.stage >= std::ssize(premade.levels.front().stages)) return {};
  PerkSlots offer;
  for (const PremadePerk& perk : premade.levels.front().stages[context.stage].perks) {
    offer.push_back(MakeCard(SingleValueRow(perk.ID, perk.value), static_cast<int>(offer.size()), context));
  }
  // An empty stage stays empty, so that the caller can draw as usual instead of showing three coin
  // cards.
  if (!offer.empty()) FillWithCoins(offer, table, context);
  return offer;
}

}  // namespace game
