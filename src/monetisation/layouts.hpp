// The shop and the dialogs that sell things. Each builds under the given parent and returns its root.
#pragma once

#include "core/prelude.hpp"

namespace game {

class InApp_Panel;

enum class ShopPlace { Map, Puzzle };
// It brings canvases of its own, so the parent is not a widget: `SceneRoot()` will do.
Ref<InApp_Panel> BuildShop(Node& parent, ShopPlace where);

Node& BuildVIPDialog(Node& parent);
Node& BuildVIPPurchaseConfirmationDialog(Node& parent);
Node& BuildVIPClaimRewardsDialog(Node& parent);
Node& BuildNoAdsDialog(Node& parent);
Node& BuildRateAppPanel(Node& parent);

}  // namespace game
