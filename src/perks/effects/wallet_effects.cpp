/*
 * Builds the actions behind perks that pay out or take away coins, gems and hearts, or cheapen a
 * play-on. Each GetEffect returns a callable that does nothing until it is run with the perk's
 * number, which is an amount for the gifts and a percentage for the loss and the discount. The
 * actions keep no state and finish at once, so they leave the success callback uncalled.
 */
#include "perks/effects/wallet_effects.hpp"

#include "core/game.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/scene/random.hpp"

namespace game {
namespace {

void GiveHearts(int amount, const Action& /*onSuccess*/) {
  Game::Instance()->HeartsModel().HeartsModifier().AddHearts(amount, ResourceFlow::PERK_REWARD);
}

}  // namespace

PerkAction Perk_Effect_AddCoins::GetEffect() const {
  return [](int amount, const Action& /*onSuccess*/) {
    Wallet().Add(ResourceType::Coin, amount, ResourceFlow::PERK_REWARD);
  };
}

PerkAction Perk_Effect_AddGems::GetEffect() const {
  return [](int amount, const Action& /*onSuccess*/) {
    Wallet().Add(ResourceType::Gem, amount, ResourceFlow::PERK_REWARD);
  };
}

// Shares GiveHearts with the on-fail perk: the two differ in when their holder runs the action,
// not in what it does.
PerkAction Perk_Effect_AddHearts::GetEffect() const { return GiveHearts; }

PerkAction Perk_Effect_HeartsOnFail::GetEffect() const { return GiveHearts; }

PerkAction Perk_Effect_LoseResource::GetEffect() const {
  return [](int percent, const Action& /*onSuccess*/) {
    const ResourceType type = rng::Range(0, 2) == 0 ? ResourceType::Coin : ResourceType::Gem;
    const int held = Wallet().Get(type);
    // The cast drops the fraction of what is left, so the loss is rounded up: 50 percent of 75
    // leaves 37.5, cut to 37, and 38 are taken.
    const int left = static_cast<int>((1 - 0.01f * static_cast<float>(percent)) * static_cast<float>(held));
    // left - held is zero or negative for a percentage from 0 to 100, so the loss goes through Add
    // as a negative amount.
    Wallet().Add(type, left - held, ResourceFlow::PERK_NEGATIVE);
  };
}

PerkAction Perk_Effect_DiscountPlayOn::GetEffect() const {
  return [](int percent, const Action& /*onSuccess*/) { Panel_TableIsFull::AddDiscount(static_cast<float>(percent)); };
}

}  // namespace game
