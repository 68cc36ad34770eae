/*
 * Drives the three VIP dialogs: the offer, the purchase confirmation and the rewards just paid.
 * Each Init fills the texts from the settings and the model and stores the references that the
 * button handlers use, so it must run before a press. GetVip leads from the offer to the
 * confirmation, whose Purchase asks the model to buy while the model's waiting event toggles the
 * processing node. Closing goes through the controller, which holds a slot for each dialog.
 */
#include "monetisation/vip/vip_dialogs.hpp"

#include "audio/music/music_switcher.hpp"
#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "core/text/string_extension.hpp"
#include "economy/wallet/resource_type.hpp"
#include "engine/services/links.hpp"
#include "engine/widgets/text.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "monetisation/vip/vip_layout.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kGetVipButtonDelay = 1.2f;
constexpr float kMuffleHertz = 1000;

// Anything below two takes the singular, so 0 and 1 share it and 2 is the first plural.
std::string DaysText(int days, const std::string& singular, const std::string& plural) {
  return StringExtension::FillPlaceholders(days < 2 ? singular : plural, {std::to_string(days)});
}

}  // namespace

void VIPDialog::OnCreate() { CommonAnimations::PlayButtonAppearance(*_parts.getVipButton, kGetVipButtonDelay); }

void VIPDialog::OnEnable() {
  GameAnalytics::TrackScreenDisplay(ScreenType::VIP);
  // The muffling and the debug flag below are global state that outlasts the dialog, so OnDisable
  // has to undo both.
  The::Switcher().VipMuffle(kMuffleHertz);
  The::Sounds().vipScreenPopup.Play();
  DebugPuzzleScene::tempDisabled = true;
}

void VIPDialog::OnDisable() {
  The::Switcher().VipUnmuffle();
  DebugPuzzleScene::tempDisabled = false;
}

void VIPDialog::Init(IVIPModel& vipModel, VIPTempUIController& uiController, const VIPSettings& vipSettings) {
  _model = vipModel;
  _ui = uiController;
  // Kept as a pointer for GetVip, so the settings must outlive this dialog's use.
  _settings = &vipSettings;
  _parts.topLabel->SetText(vipSettings.vipDialogTopDescriptionText);
  _parts.bottomLabel->SetText(vipSettings.vipDialogBottomDescriptionText);
  const int vipPerks = Game::Instance()->PerksCore().VIPPerksCount();
  Build([&] { BuildVIPBenefits(*_parts.rewards, vipSettings.resourcesRewards, vipPerks); });
}

void VIPDialog::GetVip() {
  // Hiding must leave this component alive, since the next line still reads its members. The
  // confirmation gets the same model and settings that Init stored here.
  Close();
  _ui->ShowVIPPurchaseConfirmationDialog().Init(*_ui, *_model, *_settings);
}

void VIPDialog::Close() { _ui->HideVIPDialog(); }

void VIPPurchaseConfirmationDialog::Init(VIPTempUIController& uiController, IVIPModel& vipModel,
                                         const VIPSettings& vipSettings) {
  _model = vipModel;
  _ui = uiController;
  const IRemoteSettings& remote = Game::Instance()->Settings().Remote();
  // Read once, so that the price label and the description show the same text.
  const std::string price = vipModel.GetVIPPrice();
  _parts.question->SetText(vipSettings.vipPurchaseConfirmationText);
  _parts.price->SetText(price);
  _parts.duration->SetText(DaysText(vipModel.GetTotalVIPDurationInDays(), vipSettings.vipDialogDurationTextSingular,
                                    vipSettings.vipDialogDurationTextPlural));
  // The values fill the remote text in this order: price, daily coins, daily spyglasses. A new
  // remote text has to keep to it.
  _parts.description->SetText(StringExtension::FillPlaceholders(
      remote.Vip_buy_description(), {price, std::to_string(vipModel.GetResourceReward(ResourceType::Coin)),
                                     std::to_string(vipModel.GetResourceReward(ResourceType::SpyGlass))}));
  // The button is hidden when the remote policy address is not a web link, as it would have
  // nothing to open.
  _parts.termsButton->SetActive(engine::IsWebLink(remote.Privacy_policy_url()));

  // Init may run again on the same dialog; removing the old subscription first keeps a single
  // handler instead of adding one per showing.
  vipModel.WaitingForPurchaseStatusChanged.Remove(this);
  vipModel.WaitingForPurchaseStatusChanged.Add(this, [this](bool waiting) { _parts.processing->SetActive(waiting); });
}

void VIPPurchaseConfirmationDialog::Purchase() {
  // A false answer is always shown as a missing connection, whatever made the model refuse. After
  // a true one the dialog stays open and waits for the model's events.
  if (!_model->BuyVIP()) TooltipManager::TryStart(TooltipType::NO_INTERNET, _parts.purchaseButton);
}

void VIPPurchaseConfirmationDialog::ShowTerms() { _model->ShowTerms(); }

void VIPPurchaseConfirmationDialog::Close() { _ui->HideVIPPurchaseConfirmationDialog(); }

void VIPClaimRewardsDialog::OnEnable() {
  isActive = true;
  GameAnalytics::TrackScreenDisplay(ScreenType::VIP_REWARDS);
}

void VIPClaimRewardsDialog::Init(VIPTempUIController& uiController, const IVIPModel& vipModel,
                                 const VIPSettings& vipSettings,
                                 const std::vector<VIPSettingsResourceReward>& rewards) {
  _ui = uiController;
  // Clamped at zero: 7 days in all on day 3 leaves 4, while day 9 would give -2 and shows 0.
  const int daysLeft = std::max(vipModel.GetTotalVIPDurationInDays() - vipModel.GetCurrentDayOfVIP(), 0);
  _parts.daysLeft->SetText(DaysText(daysLeft, vipSettings.vipClaimRewardDialogDurationTextSingular,
                                    vipSettings.vipClaimRewardDialogDurationTextPlural));
  Build([&] { BuildClaimedRewards(*_parts.rewards, rewards); });
}

void VIPClaimRewardsDialog::Claim() { _ui->HideClaimDialog(); }

VIPTempUIController::VIPTempUIController(const UIEntitiesCollection& entities)
    : _offer(entities.VIPDialog),
      _claim(entities.VIPClaimRewardsDialog),
      _confirmation(entities.VIPPurchaseConfirmationDialog) {}

void VIPTempUIController::HideVIPDialog() {
  _offer.Hide();
  // The benefit rows start tooltips anchored to their info buttons, so a tooltip must not outlive
  // the offer.
  TooltipManager::TryStop();
}

}  // namespace game
