/*
 * Opens and closes the shop screen, over the map or over a puzzle, and shows the outcome of
 * purchases made in it. Opening refreshes the rows before it puts the content on screen. Store
 * events arrive through listeners added on creation, and the shared active flag keeps purchase
 * effects from showing while the shop is closed. Closing clears that flag before it hides the
 * nodes, then on the map gives the header and the earlier panel back.
 */
#include "monetisation/shop/in_app_panel.hpp"

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "economy/flights/pending_resource_model.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/shop/shop_rows.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/product.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/theme/order.hpp"

namespace game {
namespace {

// The VIP dialogs have an overlay of their own.
constexpr std::array ProductsWhichNeedOverlay{ProductType::Coins1, ProductType::Coins2, ProductType::Coins3,
                                              ProductType::Coins4, ProductType::NoAds};
constexpr float kFooterSpacing = 450;
constexpr float kFadeSeconds = 0.25f;
constexpr float kPunch = 0.05f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kPunchStagger = 0.07f;

// As a tab it lies under the footer with only its top bar over the header; otherwise it covers every panel.
constexpr int kTabOrder = order::kHud - 5;
constexpr int kTabTopBarOrder = order::kHeader + 5;
// The top bar goes one above this, which still leaves both below the dialogs.
constexpr int kFullScreenOrder = order::kDialogs - 5;

}  // namespace

bool InApp_Panel::CanOpen() { return Game::Instance()->Settings().Remote().Inapp_enabled() == 1; }

void InApp_Panel::OnCreate() {
  Instance = this;
  // The instance is set even when the game is not ready, but there is then no store model to
  // listen to.
  if (!Game::IsReady()) return;
  IStoreModel& store = Game::Instance()->StoreModel();
  store.StoreInitialized.Add(this, &InApp_Panel::RefreshRows);
  store.PurchaseProcessed.Add(this, &InApp_Panel::OnPurchaseProcessed);
  store.PurchaseProcessingStarted.Add(this, [this](ProductType type) { ShowProcessing(type, true); });
  // The success flag is dropped, because the processing overlay goes away either way.
  store.PurchaseProcessingEnded.Add(this, [this](bool, ProductType type) { ShowProcessing(type, false); });
}

void InApp_Panel::OpenInApp(bool hasBottomPanel) {
  if (!CanOpen()) return;
  TooltipManager::TryStop();
  isPanelActive = true;
  GameAnalytics::TrackScreenDisplay(ScreenType::INAPP);
  The::Sounds().openShop.Play();
  RefreshRows();
  Present(hasBottomPanel);

  // Remembered only if the element was showing, so that closing brings back just what opening took
  // away.
  if (HeaderControls::CheckToggleElement(HeaderControls::kLocationProgress)) {
    _wasStarsHeaderEnabled = true;
    HeaderControls::ToggleElement(HeaderControls::kLocationProgress, false);
  }
  if (!_parts.is_In_Puzzle && Upgrades_Manager::Instance)
    Upgrades_Manager::Instance->buttons_play_and_tasks->SetActive(false);
}

void InApp_Panel::Present(bool hasBottomPanel) {
  // In a puzzle the shop is full screen whatever `isInFooter` says.
  const bool asTab = isInFooter && !_parts.is_In_Puzzle;
  // Activating this node runs the background panel's `OnEnable`, which displaces other panels and
  // stops board input. A tab leaves both alone.
  if (!asTab) _parts._backgroundPanel->node().SetActive(true);
  _parts.content->Get<Canvas>()->order = asTab ? kTabOrder : kFullScreenOrder;
  _parts.topBar->order = asTab ? kTabTopBarOrder : kFullScreenOrder + 1;
  _parts.Close_btn->SetActive(!asTab);
  _parts.bottomSpacing->SetHeight(hasBottomPanel ? kFooterSpacing : 0);
  _parts.content->SetActive(true);
  // A list still gliding from the last visit could drift off the top again, so it is stopped
  // before it is moved.
  _parts.list->StopMovement();
  _parts.list->SetOffset(0);

  CanvasGroup& group = *_parts.content->Get<CanvasGroup>();
  // A fade left from an earlier opening would go on changing the alpha set below.
  tween::Kill(group);
  group.alpha = asTab ? 0 : 1;
  if (asTab) tween::Fade(group, 1, kFadeSeconds);

  float delay = 0;
  for (const auto& row : _parts.animation_target) {
    // A punch that was cut short can leave a row at an odd scale, so it is ended and the scale
    // reset before the next one.
    tween::Kill(row);
    row->SetLocalScale(1);
    tween::PunchScale(*row, Vec3(kPunch), kPunchSeconds).Ease(ease::OutBack{}).Delay(delay);
    // Rows start 0.07 s apart, so the fourth waits 0.21 s. Hidden rows take up a turn too.
    delay += kPunchStagger;
  }
}

void InApp_Panel::Recheck_buy_option_states() {
  for (const auto& pack : _parts.buy_buttons) pack->Refresh();
}

void InApp_Panel::RefreshRows() {
  Recheck_buy_option_states();
  _parts._vipView->SetActive(Game::Instance()->VIPModel().IsAvailable());
  _parts._noAdsView->SetActive(Game::Instance()->Settings().Remote().ShowNoAdsInShop() == 1);
}

void InApp_Panel::ShowProcessing(ProductType type, bool processing) {
  // Showing needs an open shop, while hiding works at any time.
  if (std::ranges::count(ProductsWhichNeedOverlay, type) > 0) _parts.processing->SetActive(processing && isPanelActive);
}

void InApp_Panel::OnPurchaseProcessed(const Product& product) {
  // Null for VIP and no-ads, which have no coins to show.
  const auto* coins = dynamic_cast<const ProductCoins*>(&product);
  if (!isPanelActive || !coins) return;
  // The stored count already includes this purchase, but the bonus was decided before it. After a
  // first purchase the count is 1, so the amount is worked out for 0 earlier ones.
  const int earlierPurchases = Game::Instance()->Data().Store().GetPurchasesCountOnLastLocation(product.type) - 1;
  _parts.buy_buttons.at(static_cast<std::size_t>(product.type))->ShowGain(coins->GetAmount(earlierPurchases));
  Recheck_buy_option_states();
  The::Sounds().inappSuccess.Play();
}

void InApp_Panel::CloseInApp() {
  Game::Instance()->PendingResourceModel().TerminateAt(PendingResourcePlacement::InApp);
  isPanelActive = false;
  _parts.processing->SetActive(false);
  _parts.content->SetActive(false);
  // If the background was up, this raises its `OnClose`. Listeners therefore run with the flag
  // cleared and the content hidden, but before the map is given back.
  _parts._backgroundPanel->node().SetActive(false);
  if (!_parts.is_In_Puzzle) GiveMapBack();
}

void InApp_Panel::GiveMapBack() {
  const auto showStars = [] { HeaderControls::ToggleElement(HeaderControls::kLocationProgress, true); };
  // The exchange clears the mark as it reads it, so one opening gives the header back once.
  if (std::exchange(_wasStarsHeaderEnabled, false)) showStars();
  isInFooter = false;
  if (RestoreMapPanel()) return;

  const auto camera = Camera_Controller::Instance;
  // With no panel to restore, the stars return only in the upgrades view and only while
  // customization is not active.
  if (!Customization_Manager::isPanelActive && camera && camera->CheckCurrentType(ViewTransitionTypes::UPGRADES)) {
    showStars();
  }
}

void InApp_Panel::OnCloseAddListener(Owner owner, Action action) {
  // With the shop off, no closing would follow to take the background down again.
  if (!CanOpen()) return;
  _parts._backgroundPanel->node().SetActive(true);
  _parts._backgroundPanel->OnClose.Add(owner, std::move(action));
}

void InApp_Panel::OnCloseRemoveListener(Owner owner) { _parts._backgroundPanel->OnClose.Remove(owner); }

void InApp_Panel::SetCloseOverlayOnDisplay(bool close) { _parts._backgroundPanel->closeOverlayOnDisable = close; }

}  // namespace game
