/*
 * Offers the no-ads purchase once, when a set campaign level starts, and follows the purchase to
 * its end. The model listens to the scenario and the store, the controller shows and hides the
 * dialog, and the dialog sends its button presses back to them. Purchase progress returns to the
 * dialog through WaitingForPurchaseStatusChanged.
 */
#include "monetisation/adverts/no_ads_model.hpp"

#include "board/tiles/tile_touch.hpp"
#include "core/config/remote_settings.hpp"
#include "core/data/user_profile.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/text.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "ui/catalogues/catalogues.hpp"

namespace game {
namespace {

// Together these give the timeline: ribbon at 1.75 seconds, sheet at 2.1, particles at 2.35, buy
// button at 2.45, close button at 2.8, and all done at 3.05.
constexpr float kAppearanceDelay = 1.75f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPauseBetweenPops = 0.1f;

}  // namespace

// Must run before the buttons are of use, since Close goes through the controller stored here.
void NoAdsDialog::Initialize(INoAdsModel& noAdsModel, NoAdsTempUIController& uiController) {
  _model = noAdsModel;
  _ui = uiController;
  _parts.price->SetText(noAdsModel.GetPrice());
  // Removing the old handler first keeps a second Initialize from leaving two.
  noAdsModel.WaitingForPurchaseStatusChanged.Remove(this);
  noAdsModel.WaitingForPurchaseStatusChanged.Add(this, [this](bool waiting) { _parts.processing->SetActive(waiting); });
  // The board reads the touches itself, so the dimming alone would not stop them.
  if (TileTouch::instance) TileTouch::instance->panelObjects.emplace_back(node());
  PlayAppearance();
}

// Goes through the controller, the same way out that a successful purchase takes.
void NoAdsDialog::Close() { _ui->HideNoAdsDialog(); }

void NoAdsDialog::PlayAppearance() {
  const auto pop = [](Ref<Node> part) {
    // The scale drops to zero while the sequence is being built, not when its turn comes. That
    // keeps the ribbon and the close button out of sight during the opening delay, though neither
    // is switched off.
    part->SetLocalScale(0);
    return tween::Scale(*part, 1, kPopSeconds).Ease(ease::OutBack{});
  };
  for (const auto& part : {_parts.dimming, _parts.animationRoot, _parts.particles}) part->SetActive(false);

  Sequence(this)
      .AppendInterval(kAppearanceDelay)
      .AppendCallback([this] {
        // Switched on just before the ribbon pops; the sheet is still at scale zero and stays
        // unseen until its own pop.
        _parts.dimming->SetActive(true);
        _parts.animationRoot->SetActive(true);
      })
      .Append(pop(_parts.header))
      .AppendInterval(kPauseBetweenPops)
      .Append(pop(_parts.animationRoot))
      .AppendCallback([this] { _parts.particles->SetActive(true); })
      .AppendInterval(kPauseBetweenPops)
      .Append(pop(_parts.buyButton))
      .AppendInterval(kPauseBetweenPops)
      .Append(pop(_parts.closeButton));
}

NoAdsTempUIController::NoAdsTempUIController(const UIEntitiesCollection& entities) : _dialog(entities.NoAdsDialog) {}

NoAdsModel::NoAdsModel(const UIEntitiesCollection& entities, IStoreModel& store, StoreData& storeData,
                       const IUserProfile& profile, const IRemoteSettings& remote)
    : _ui(entities), _store(store), _storeData(storeData), _profile(profile), _remote(remote) {
  // The store reports purchases of other products too, so both handlers check the type.
  _store.PurchaseProcessingStarted.Add(this, [this](ProductType type) {
    if (type == ProductType::NoAds) WaitingForPurchaseStatusChanged(true);
  });
  _store.PurchaseProcessingEnded.Add(this, &NoAdsModel::OnPurchaseEnded);
  ScenarioRunner::PlayableStageChanged.Add(this, &NoAdsModel::OnPlayableStageChanged);
}

void NoAdsModel::Buy() { _store.Buy(ProductType::NoAds); }

std::string NoAdsModel::GetPrice() const { return _store.GetPrice(ProductType::NoAds); }

void NoAdsModel::OnPlayableStageChanged(int stage) {
  // Only stage 0 counts, and not while the dialog is already up.
  if (stage != 0 || _ui.IsNoAdsDialogActive()) return;
  if (_storeData.IsNoAdsPurchased() || _storeData.IsNoAdsDialogShown()) return;
  // The level must match exactly: with a setting of 8, neither level 7 nor level 9 shows the
  // offer.
  if (_profile.CampaignLevel() != _remote.MinLevelToShowNoAdsDialog()) return;
  _ui.ShowNoAdsDialog().Initialize(*this, _ui);
  // Recorded as soon as the dialog is shown, whatever the player then does, so later starts stop
  // at the test above.
  _storeData.noAdsDialogShown = true;
}

void NoAdsModel::OnPurchaseEnded(bool success, ProductType type) {
  if (type != ProductType::NoAds) return;
  // Success closes the dialog; failure leaves it open for another try. The waiting state is
  // cleared in both cases, or the processing view would stay up after a failure.
  if (success) _ui.HideNoAdsDialog();
  WaitingForPurchaseStatusChanged(false);
}

}  // namespace game
