/*
 * Answers yes-or-no questions from flags that the transition and the panels keep themselves;
 * nothing is stored here, so an answer holds only for the moment of the call.
 */
#include "tutorial/hints/interruptions.hpp"

#include "economy/hearts/hearth_panel.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "meta/locations/location_unlocked_dialog.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "monetisation/vip/vip_claim_rewards_dialog.hpp"
#include "tools/debug/debug_puzzle.hpp"
#include "ui/frame/transition.hpp"

namespace game {

bool IsCurtainInTheWay() {
  const auto curtain = Transition::Instance;
  // Without a curtain the answer is false. A closing that has started counts even if
  // transitionFinished is true.
  return curtain && (curtain->closeTransitionStarted || !curtain->transitionFinished);
}

bool IsBlockingPanelOpen() {
  return InApp_Panel::isPanelActive || Hearth_Panel::isPanelActive || VIPClaimRewardsDialog::isActive ||
         Debug_Puzzle::isPanelActive || LocationUnlockedDialog::isActive;
}

bool IsMenuPanelOpen() { return IsBlockingPanelOpen() || RefillGems_Panel::isPanelActive; }

}  // namespace game
