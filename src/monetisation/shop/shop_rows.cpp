#include "monetisation/shop/shop_rows.hpp"

#include <fmt/format.h>

#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/time/server_model.hpp"
#include "engine/widgets/text.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/store/store_settings.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/panels/overlay.hpp"

namespace game {

void Buy_Object::Refresh() {
  const Game& game = *Game::Instance();
  const StoreSettings& settings = game.Settings().Store();
  const ProductType pack = _parts.productType;
  const int purchases = game.Data().Store().GetPurchasesCountOnLastLocation(pack);
  const int multiplier = settings.Multiplier(pack, purchases);
  const std::string plain = fmt::format("+{}", settings.Coins(pack));

  _parts.price->SetText(game.StoreModel().GetPrice(pack));
  _parts.amount->SetText(plain);
  _parts.struckAmount->SetText(plain);
  _parts.bonusAmount->SetText(fmt::format("+{}", settings.Amount(pack, purchases)));
  _parts.multiplier->SetText(fmt::format("x{}", multiplier));
  _parts.amount->node().SetActive(multiplier == 0);
  _parts.bonus->SetActive(multiplier != 0);
  _parts.multiplierBadge->SetActive(multiplier != 0);
}

void Buy_Object::Buy() {
  const bool started = Game::Instance()->StoreModel().Buy(_parts.productType);
  if (!started || !Game::Instance()->ServerModel().IsInternetConnectionActive()) {
    TooltipManager::TryStart(TooltipType::NO_INTERNET, _parts.button);
  }
}

void NoAdsView::OnCreate() {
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

void VIPInAppView::OnEnable() { Refresh(Game::Instance()->VIPModel().IsVIPActive()); }

void VIPInAppView::Refresh(bool active) {
  _parts.alreadyVip->SetActive(active);
  _parts.getVipButton->SetActive(!active);
}

void VIPInAppView::GetVip() {
  IVIPModel& vip = Game::Instance()->VIPModel();
  if (!vip.IsVIPActive() && vip.IsAvailable()) vip.ShowVIPDialog();
}

void Panel_Extended_InApp::OnEnable() {
  DisplaceOthers();
  FadeIn();
  SetBoardInput(false);
  Overlay::OPEN(OverlayType::DEFAULT);
}

void Panel_Extended_InApp::OnDisable() {
  Panel::OnDisable();
  // Not when it merely ends with its scene: its listeners would reopen their panels.
  if (!node().activeSelf()) OnClose();
}

}  // namespace game
