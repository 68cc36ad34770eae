/*
 * Gathers builders from the board, economy, locations and monetisation code into three
 * collections, returned by value. The graphics are added by calls into one object, while the other
 * two only name the functions that build each panel or dialog, so no dialog is built here.
 */
#include "ui/catalogues/catalogues.hpp"

#include "board/board_graphics.hpp"
#include "economy/flights/resource_counter_layout.hpp"
#include "economy/progression/progression_rewards_model.hpp"
#include "meta/locations/location_unlocked_dialog.hpp"
#include "monetisation/layouts.hpp"

namespace game {

GraphicsCollection MakeGraphicsCollection() {
  GraphicsCollection graphics;
  AddBoardGraphics(graphics);
  AddFlightTemplates(graphics);
  return graphics;
}

PrefabsCollection MakePrefabsCollection() {
  return {.RateAppPanel = BuildRateAppPanel, .ClaimProgressionRewardDialog = BuildClaimProgressionRewardDialog};
}

// Designated initialisers must keep the order in which the struct declares its members.
UIEntitiesCollection MakeUIEntitiesCollection() {
  return {.VIPClaimRewardsDialog = BuildVIPClaimRewardsDialog,
          .VIPDialog = BuildVIPDialog,
          .VIPPurchaseConfirmationDialog = BuildVIPPurchaseConfirmationDialog,
          .LocationUnlockedDialog = BuildLocationUnlockedDialog,
          .NoAdsDialog = BuildNoAdsDialog};
}

}  // namespace game
