/*
 * Trades a watched rewarded advert for a fresh set of cards, within limits that come from the
 * settings. Init stores what the other methods dereference, so it has to run before Refresh or
 * IsOffered. Refresh derives the label, the icons and the button from IsOffered and from whether
 * an advert is ready. A tap goes through Reroll to the advert, and OnAdvertEnded then counts the
 * reroll, rebuilds the slots and refreshes the view.
 */
#include "perks/offer/reroll_perks_view.hpp"

#include <algorithm>

#include "core/data/user_profile.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"
#include "kit/pellora.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/catalogue/perks_settings.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "ui/buttons/button_type.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr char kPlacement[] = "ad_rewarded_reroll_perks";
constexpr float kCardsReturnAfter = 0.2f;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseHalf = 0.75f;
constexpr float kPulseStartsAfter = 2;

}  // namespace

void RerollPerksView::OnCreate() {
  ScenarioRunner::PlayableStageChanged.Add(this, [this](int stage) {
    // Stage 0 clears both counts; a later stage clears only its own, so a reroll is remembered for
    // the rest of the level.
    if (stage == 0) _rerollsCountOnCurrentLevel = 0;
    _rerollsCountOnCurrentStage = 0;
  });
}

void RerollPerksView::Init(const IUserProfile& userProfile, const PerksRerollSettings& perksSettings,
                           Ref<ScenarioRunner> scenarioRunner, Ref<Panel_RewardSelection> panelRewardSelection) {
  _userProfile = &userProfile;
  _perksSettings = &perksSettings;
  _scenarioRunner = scenarioRunner;
  _panelRewardSelection = panelRewardSelection;
  Refresh();
}

void RerollPerksView::Show() {
  _isShown = true;
  _parts.canvasGroup->interactable = true;
  _parts.animation->PlayAppearance();
}

void RerollPerksView::Hide(bool instantly) {
  _isShown = false;
  _parts.canvasGroup->interactable = false;
  // Running tweens are stopped first, so that none goes on changing the alpha after it has been
  // set to 0.
  tween::Kill(node());
  tween::Kill(_parts.canvasGroup);
  if (instantly) {
    _parts.canvasGroup->alpha = 0;
  } else {
    _parts.animation->PlayDisppearance();
  }
}

// All four conditions must hold. A CampaignLevel() of 4 passes a minimum of 5, as 4 + 1 >= 5, and
// a stage missing from the list gets no offer.
bool RerollPerksView::IsOffered() const {
  const PerksRerollSettings& limits = *_perksSettings;
  return _rerollsCountOnCurrentStage < limits.maxRerollsPerStage &&
         _userProfile->CampaignLevel() + 1 >= limits.minLevelRequiredForPerksReroll &&
         (_rerollsCountOnCurrentLevel == 0 || limits.afterRerollDisableForCurrentLevel <= 0) &&
         std::ranges::count(limits.stagesWhereRerollAvailable, _scenarioRunner->PlayableStage()) > 0;
}

void RerollPerksView::Refresh() {
  const bool offered = IsOffered();
  const bool advertReady = kit::Pellora::isRewardedAvailable(kPlacement);
  _parts.rerollDescriptionLabel->SetText(offered ? "Select one perk or" : "Select one perk");
  _parts.advAvailableIcon->SetActive(advertReady);
  _parts.advUnavailableIcon->SetActive(!advertReady);

  Node& button = *_parts.rerollButton;
  button.SetActive(offered);
  // The endless pulse would overwrite the scale set next, and each further Refresh would add
  // another one.
  tween::Kill(button);
  button.SetLocalScale(1);
  if (!offered || !advertReady) return;
  GameAnalytics::TrackPerkRerollScreenShown();
  tween::Scale(button, kPulseScale, kPulseHalf)
      .Ease(ease::InOutSine)
      .Delay(kPulseStartsAfter)
      .Loops(Tween::kForever, LoopStyle::Yoyo);
}

void RerollPerksView::Reroll() {
  // The order matters: a tap on a hidden view returns before the exchange and leaves the flag
  // alone, while a second tap during an advert finds it already true.
  if (!_isShown || std::exchange(_isAdvertPending, true)) return;
  GameAnalytics::TrackButtonClick(ButtonType::REROLL_PERKS);
  kit::Pellora::showRewarded(kPlacement, this, [this](bool watched) { OnAdvertEnded(watched); });
}

void RerollPerksView::OnAdvertEnded(bool watched) {
  // Cleared before the early return, so that an advert broken off still lets the player tap again.
  _isAdvertPending = false;
  if (!watched || !_isShown) return;
  ++_rerollsCountOnCurrentStage;
  ++_rerollsCountOnCurrentLevel;
  _panelRewardSelection->RecreateSlots(false, true);
  _panelRewardSelection->StartDisappearAnimation();
  After(kCardsReturnAfter, [this] { _panelRewardSelection->StartPerksAppearAnimation(); });
  Show();
  Refresh();
}

}  // namespace game
