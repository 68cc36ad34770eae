// The shop and the dialogs that sell things.
#pragma once

#include "core/prelude.hpp"

namespace game {

class InApp_Panel;

enum class ShopPlace { Map, Puzzle };
// On canvases of its own.
Ref<InApp_Panel> BuildShop(ShopPlace where);

// For the settings screen. Builds nothing with the shop switched off.
void BuildRestoreButton(Node& column);

Node& BuildVIPDialog(Node& parent);
Node& BuildVIPPurchaseConfirmationDialog(Node& parent);
Node& BuildVIPClaimRewardsDialog(Node& parent);
Node& BuildNoAdsDialog(Node& parent);
Node& BuildRateAppPanel(Node& parent);

}  // namespace game
