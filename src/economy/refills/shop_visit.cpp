/*
 * Opens the shop on behalf of a visitor and calls it back on closing. VisitShop uses the shop's
 * instance unchecked, so ask HasShop first.
 */
#include "economy/refills/shop_visit.hpp"

#include "monetisation/shop/in_app_panel.hpp"
#include "perks/bar/booster_label.hpp"

namespace game {

bool HasShop() { return InApp_Panel::Instance && InApp_Panel::CanOpen(); }

bool MayOfferShop() { return HasShop() && Booster_label::canPurchaseBoosters; }

void VisitShop(Owner visitor, Action onReturn) {
  const Ref<InApp_Panel> shop = InApp_Panel::Instance;
  shop->SetCloseOverlayOnDisplay(false);
  // Drops a listener left from an earlier visit, so one closing never calls the same visitor back
  // twice.
  shop->OnCloseRemoveListener(visitor);
  shop->OnCloseAddListener(visitor, [shop, visitor, onReturn = std::move(onReturn)] {
    shop->OnCloseRemoveListener(visitor);
    shop->SetCloseOverlayOnDisplay(true);
    onReturn();
  });
  shop->OpenInApp(false);
}

}  // namespace game
