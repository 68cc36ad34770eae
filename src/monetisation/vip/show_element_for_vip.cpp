/*
 * Shows a set of elements to players who have ever bought VIP and hold a spyglass, checking again
 * on enabling and when the VIP model or the wallet reports a change. The button inspects a card,
 * or opens the refill view for an active member who has run out.
 */
#include "monetisation/vip/show_element_for_vip.hpp"

#include "core/data/data.hpp"
#include "core/game.hpp"
#include "economy/refills/refill_spyglasses_view.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "monetisation/vip/vip_data.hpp"
#include "perks/offer/inspect.hpp"

namespace game {
namespace {

constexpr int kCoveredCard = 2;

bool HasSpyglass() { return Wallet().IsEnough(ResourceType::SpyGlass, 1); }

}  // namespace

void ShowElementForVip::OnCreate() {
  Game::Instance()->VIPModel().VIPStatusChanged.Add(this, [this](bool) { Refresh(); });
  Wallet().OnResourceChanged.Add(this, [this](ResourceType, ResourceFlow, int) { Refresh(); });
}

void ShowElementForVip::OnEnable() {
  Refresh();
  _parts.refillView->Close(true);
}

void ShowElementForVip::Refresh() {
  // Rests on the saved purchase flag, not on IsVIPActive, which decides only the button below.
  const bool shown = Game::Instance()->Data().VIP().WasEverBought() && HasSpyglass();
  for (const auto& element : _parts.elements) element->SetActive(shown);
}

void ShowElementForVip::OnSpyglassesButtonClick() {
  // A player without spyglasses or membership still goes to the card, not to the refill view.
  if (HasSpyglass() || !Game::Instance()->VIPModel().IsVIPActive()) {
    _parts.inspect->InspectCard(kCoveredCard);
    return;
  }
  _parts.refillView->Show();
  _parts.refillView->Init();
}

}  // namespace game
