/*
 * Drives both refills, coins and advert, and the guard on the play button. The refill button's
 * IsValid() checks the panel and the coins and may send the player to the shop; its click action
 * pays, fills the hearts and either goes on to the level or restarts it. The advert view polls
 * whether an advert may be watched and blocks a second request until the model answers.
 */
#include "economy/hearts/hearts_refills.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "economy/hearts/hearth_panel.hpp"
#include "economy/hearts/hearts_model.hpp"
#include "economy/hearts/panel_buy_hearts.hpp"
#include "economy/refills/shop_visit.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/widgets/text.hpp"
#include "kit/pellora.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"

namespace game {
namespace {

const HeartSystemData& HeartSettings() { return Game::Instance()->Settings().Hearts(); }

bool AreHeartsFull() { return TheHearts().GetState() == HeartsState::FULL; }

bool BuyRefill() {
  // Payment comes first, and a failed one leaves the hearts as they are.
  if (!Wallet().TryRemove(ResourceType::Coin, HeartsRefillPrice(), ResourceFlow::HEART_REFILL)) return false;
  TheHearts().HeartsModifier().AddHeartsToMax();
  The::Sounds().buy_with_coins.Play();
  return true;
}

}  // namespace

// A negative setting reads as 0, so a refill can be free but does not pay coins out.
int HeartsRefillPrice() { return std::max(Game::Instance()->Settings().Remote().Buy_hearths_with_coins(), 0); }

bool ResourceHeartsRefillController::IsValid() {
  if (levelPanel && levelPanel->HasDecided()) return false;
  // With nothing to buy there is no reason to send the player to the shop.
  if (mapPanel && AreHeartsFull()) return true;
  if (Wallet().IsEnough(ResourceType::Coin, HeartsRefillPrice())) return true;
  OnFailedCondition();
  if (MayOfferShop()) OpenShop();
  return false;
}

void ResourceHeartsRefillController::OpenShop() {
  // In a level the panel reopens after the shop; on the map it gives way to the shop panel.
  if (levelPanel) {
    VisitShop(this, [this] { levelPanel->Reopen(); });
    return;
  }
  mapPanel->HandOverTo(*InApp_Panel::Instance);
  mapPanel->Hide();
  InApp_Panel::Instance->OpenInApp(false);
}

void ResourceHeartsRefillController::OnClick() {
  if (AreHeartsFull()) {
    TooltipManager::TryStart(TooltipType::HEARTS_MAX, node());
  } else if (BuyRefill()) {
    mapPanel->Recheck_After_Buy();
  }
}

void ResourceHeartsRefillController::OnClick_Refill_Restart() {
  // Decide() is asked before paying, so a refusal costs no coins.
  if (levelPanel->Decide() && BuyRefill()) RestartAfterRefill();
}

// It listens for as long as it exists, since the answer may come while it is hidden.
void RefillHeartsForAdView::OnCreate() {
  TheHearts().RefillByAdCallbackReceived.Add(this, [this](bool) { _isWaitingForCallback = false; });
}

void RefillHeartsForAdView::OnEnable() {
  _parts.heartsAmountLabel->SetText(fmt::format("+{}", HeartSettings().HeartsRefillForAdAmount()));
  _parts.adButton->SetActive(TheHearts().IsRefillForAdAvailable());
}

void RefillHeartsForAdView::OnUpdate() {
  const bool available = TheHearts().IsRefillForAdAvailable();
  _parts.adButton->SetActive(available);
  if (available) kit::Pellora::trackRewardedOffer(HeartsModel::kAdPlacement);
}

void RefillHeartsForAdView::OnClick() {
  // The exchange sets the flag and tests its old value in one go, so a second press before the
  // answer does nothing.
  if (!std::exchange(_isWaitingForCallback, true)) TheHearts().TryRefillWithRewardedAd();
}

bool Condition_HasEnoughHearts::IsValid() {
  if (TheHearts().Hearts() > 0) return true;
  // A maximum of 0 leaves no room for a refill, so a tooltip takes the panel's place.
  if (HeartSettings().MaxHearts() <= 0) {
    TooltipManager::TryStart(tooltip, node());
  } else if (Hearth_Panel::Instance) {
    The::Sounds().uiClick.Play();
    Hearth_Panel::Instance->Appear(is_play_btn);
  }
  return false;
}

}  // namespace game
