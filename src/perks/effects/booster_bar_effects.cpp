/*
 * Turns each effect into an action that does its work only when called with the perk's value. The
 * actions hold nothing of the effect object, and those that need the booster panel look it up
 * during the call, so it must exist by then. None of them calls the success callback it is given.
 */
#include "perks/effects/booster_bar_effects.hpp"

#include <array>

#include "engine/scene/random.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_currency.hpp"

namespace game {
namespace {

constexpr float kBackgroundReturnsAfterUnlock = 0.1f;

// The bar keeps its old count: the level's end screen flies the new charges in.
PerkAction AddingCharges(BoosterType type) {
  return [type](int charges, const Action& /*onSuccess*/) { Boosters_Currency::Add(type, charges, false); };
}

}  // namespace

PerkAction Perk_Effect_BoostersUndo::GetEffect() const { return AddingCharges(BoosterType::UNDO); }

PerkAction Perk_Effect_BoostersShuffle::GetEffect() const { return AddingCharges(BoosterType::SHUFFLE); }

PerkAction Perk_Effect_BoostersErase::GetEffect() const { return AddingCharges(BoosterType::ERASE); }

PerkAction Perk_Effect_BoostersLoseCharge::GetEffect() const {
  return [](int charges, const Action& /*onSuccess*/) {
    constexpr std::array kTypes{BoosterType::SHUFFLE, BoosterType::UNDO, BoosterType::ERASE};
    // Passes true, unlike `AddingCharges`, whose bar keeps its old count.
    Boosters_Currency::Add(kTypes[rng::Index(kTypes)], charges, true);
  };
}

PerkAction Perk_Effect_BoostersFreeze::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {
    Panel_boosters::Instance->FreezeBoosters();
    ShowHandicap();
  };
}

PerkAction Perk_Effect_BoostersUnfreeze::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {
    Panel_boosters::Instance->UnfreezeBoosters();
    ShowHandicapEnded();
  };
}

PerkAction Perk_Effect_BackpackFreeze::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {
    // The backpack is reached through the booster panel, so this too needs the panel to exist.
    Panel_boosters::Instance->backpackController->Freeze();
    ShowHandicap();
  };
}

PerkAction Perk_Effect_BackpackUnfreeze::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {
    Panel_boosters::Instance->backpackController->Unfreeze();
    // Passes its own delay, where the end of the booster freeze uses the default.
    ShowHandicapEnded(kBackgroundReturnsAfterUnlock);
  };
}

PerkAction Perk_Effect_DiscountBoosters::GetEffect() const {
  return [](int percent, const Action& /*onSuccess*/) {
    Booster::AddDiscount(static_cast<float>(percent));
    // The new discount is already in place when the tags are shown.
    Panel_boosters::Instance->ShowDiscountTags();
  };
}

PerkAction Perk_Effect_PricyBoosters::GetEffect() const {
  // Goes through `SetDiscount2` rather than `AddDiscount`, and does not ask the panel for tags.
  return [](int percent, const Action& /*onSuccess*/) { Booster::SetDiscount2(static_cast<float>(percent)); };
}

}  // namespace game
