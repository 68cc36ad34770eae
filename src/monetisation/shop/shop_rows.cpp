/*
 * Keeps the shop's rows in step with the store and the VIP state, and starts purchases from their
 * buttons. Coin rows are refreshed by the panel that owns them, while the no-ads and VIP rows
 * refresh when enabled and again on an event. A press only hands the purchase to the store, and
 * the result comes back later through the store's events. The panel behind the rows holds the
 * board still while it is active and tells its listeners when it is switched off.
 */
#include "monetisation/shop/shop_rows.hpp"

#include <fmt/format.h>

#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/time/server_model.hpp"
#include "economy/flights/pending_resource_model.hpp"
#include "economy/wallet/resource_type.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/text.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/store/store_settings.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/effects/text_effects.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/theme/labels.hpp"

namespace game {

namespace {

// Indexed by product type. A pack added without a number here would get 0, since the array fills
// up with zeros.
constexpr std::array<int, kCoinPackCount> MaxFlightObjectsCount{9, 15, 25, 45};
constexpr Vec2 kStruckPosition{0, 39.4f};
constexpr float kStruckScale = 0.6f;

}  // namespace

void Buy_Object::Refresh() {
  const Game& game = *Game::Instance();
  const StoreSettings& settings = game.Settings().Store();
  const ProductType pack = _parts._productType;
  const int coins = settings.CoinsValues(pack);
  const int multiplier = settings.CoinsMultipliers(pack);
  // Depends on how often this pack was bought, so a purchase can end the bonus and the row needs a
  // refresh after it.
  const bool bonus = settings.HasBonus(pack, game.Data().Store().GetPurchasesCountOnLastLocation(pack));

  _parts.price->SetText(game.StoreModel().GetPrice(pack));
  _parts.button_add_txt->SetText(fmt::format("+{}", coins));
  TextStyle style = bonus ? theme::PlainStyle(theme::type::kTitle) : theme::OutlinedStyle(theme::type::kTitle);
  style.wrap = false;
  _parts.button_add_txt->SetStyle(style);
  _parts.button_add_txt->color = bonus ? theme::kSoftInk : theme::kYellow;
  // With 1000 coins and a multiplier of 2, a small struck "+1000" moves up above "+2000" and the
  // badge reads "x2". Without a bonus "+1000" stands alone in the middle at full size.
  RectOf(*_parts.group_coins).SetAnchoredPosition(bonus ? kStruckPosition : Vec2(0));
  _parts.group_coins->SetLocalScale(bonus ? kStruckScale : 1);
  _parts.elment_strike->SetActive(bonus);
  _parts.discount_price->SetText(fmt::format("+{}", coins * multiplier));
  _parts.discount_price->node().SetActive(bonus);
  _parts.multiplier->SetText(fmt::format("x{}", multiplier));
  _parts.multiplier_holder->SetActive(bonus);
}

void Buy_Object::ShowGain(int amount) const {
  constexpr auto kPlacement = PendingResourcePlacement::InApp;
  PendingResourceModel& flights = Game::Instance()->PendingResourceModel();
  const int count = MaxFlightObjectsCount.at(static_cast<std::size_t>(_parts._productType));
  // Only for show, as the coins are already granted. The number of flying objects depends on the
  // pack and not on the amount, and the holders must exist before the next call sends them off.
  flights.CreatePendingResourceHolders(kPlacement, ResourceType::Coin, count, amount);
  flights.TriggerPendingResourceHoldersForPlacement(_parts.startFlyTarget->position(), kPlacement, ResourceType::Coin,
                                                    false);
  _parts.gainText->DoText(*_parts._button, fmt::format("+{}", amount));
}

void Buy_Object::Buy() {
  const bool started = Game::Instance()->StoreModel().Buy(_parts._productType);
  // The tooltip also appears when the store accepted the purchase but the connection is down.
  if (!started || !Game::Instance()->ServerModel().IsInternetConnectionActive()) {
    TooltipManager::TryStart(TooltipType::NO_INTERNET, _parts._button);
  }
}

void NoAdsView::OnCreate() {
  // Refreshes after a purchase of any product, which does no harm because the owned state is read
  // anew.
  Game::Instance()->StoreModel().PurchaseProcessed.Add(this, [this](const Product&) { Refresh(); });
}

void NoAdsView::Refresh() {
  const bool owned = Game::Instance()->Data().Store().IsNoAdsPurchased();
  _parts.bought->SetActive(owned);
  _parts.notBought->SetActive(!owned);
  _parts.price->SetText(Game::Instance()->StoreModel().GetPrice(ProductType::NoAds));
}

void NoAdsView::Buy() {
  if (!Game::Instance()->StoreModel().Buy(ProductType::NoAds))
    TooltipManager::TryStart(TooltipType::NO_INTERNET, _parts.notBought);
}

void VIPInAppView::OnCreate() { Game::Instance()->VIPModel().VIPStatusChanged.Add(this, &VIPInAppView::Refresh); }

// Asks for the current state, as the event reports only changes.
void VIPInAppView::OnEnable() { Refresh(Game::Instance()->VIPModel().IsVIPActive()); }

void VIPInAppView::Refresh(bool active) {
  _parts.alreadyVip->SetActive(active);
  _parts.getVipButton->SetActive(!active);
}

void VIPInAppView::GetVip() {
  IVIPModel& vip = Game::Instance()->VIPModel();
  // Checked again at the press, because the state may have changed since the row was last drawn.
  if (!vip.IsVIPActive() && vip.IsAvailable()) vip.ShowVIPDialog();
}

void Panel_Extended_InApp::OnEnable() {
  DisplaceOthers();
  FadeIn();
  SetBoardInput(false);
  Overlay::OPEN(OverlayType::DEFAULT);
}

void Panel_Extended_InApp::OnDisable() {
  // The base class finishes first, so listeners that open panels of their own run after it.
  Panel::OnDisable();
  // Not when it merely ends with its scene: its listeners would reopen their panels.
  if (!node().activeSelf()) OnClose();
}

}  // namespace game
