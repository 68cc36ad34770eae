/*
 * Opens and closes the list of rows and keeps the rest of the home screen in step. Opening
 * refreshes the rows before the panel is shown, then brings them in after the panel's own parts.
 * Closing gives back the home buttons, while the header and tooltips are reset in `OnDisable`, so
 * they also follow when the node is switched off in another way.
 */
#include "meta/upgrades/upgrade_panel_holder.hpp"

#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "tutorial/tooltips/tooltip_eye_toggle.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/theme/order.hpp"

namespace game {

void Upgrade_Panel_Holder::Appear() {
  GameAnalytics::TrackScreenDisplay(ScreenType::UPGRADES);
  Upgrades_Manager& manager = *Upgrades_Manager::Instance;
  manager.Toggle_Upgrade_Ui_Objects(true);
  manager.Recheck_All_UI_States();
  manager.buttons_play_and_tasks->SetActive(false);

  node().SetActive(true);
  CommonAnimations::PopInOneByOne(popIn);
  // The rows wait for one stagger and one pop, so that they don't compete with the panel's own
  // entrance.
  After(UIAnimationSettings::kStagger + UIAnimationSettings::AnimationDuration, [this] {
    for (const auto& row : panel->GetAllInChildren<Upgrade_UI_Item>()) row->Appear();
  });
  ArrangeHeaderBar();
}

void Upgrade_Panel_Holder::Hide() {
  node().SetActive(false);
  Upgrades_Manager::Instance->buttons_play_and_tasks->SetActive(true);
  Upgrades_Manager::Instance->Check_Red_Dot_Condition();
}

void Upgrade_Panel_Holder::Toggle_Complete_Condition(bool value, Picture locationImage,
                                                     const std::string& locationName) {
  complete_Condition->SetActive(value);
  header_text->SetText(value ? "LOCATION COMPLETE!" : "UPGRADES");
  // The picture and the name go together: if either is missing, the image is hidden and both keep
  // their earlier content.
  const bool hasLocation = locationImage && !locationName.empty();
  completeLocationImage->node().SetActive(hasLocation);
  if (hasLocation) {
    completeLocationImage->picture = locationImage;
    completeLocationName->SetText(locationName);
  }
  // `ArrangeHeaderBar` reads whether the complete block is active, so it must come after the
  // switch above.
  ArrangeHeaderBar();
}

// The gems stay in sight over the panel that spends them.
void Upgrade_Panel_Holder::ArrangeHeaderBar() const {
  if (complete_Condition->activeSelf()) {
    HeaderControls::Reset();
  } else {
    HeaderControls::Shift_Specific(order::kLiftedHeader, HeaderControls::kGems);
  }
}

void Upgrade_Panel_Holder::OnEnable() {
  isPanelActive = true;
  TooltipManager::TryStop();
}

void Upgrade_Panel_Holder::OnDisable() {
  isPanelActive = false;
  HeaderControls::Reset();
  TooltipManager::TryStop();
  TooltipEyeToggle::TryDisplayEyeToggleTooltip();
}

}  // namespace game
