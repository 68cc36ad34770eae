#include "economy/flights/resource_counter_layout.hpp"
#include "economy/hearts/hearth_panel.hpp"
#include "economy/hearts/hearts_layout.hpp"
#include "economy/hearts/hearts_refills.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "economy/refills/shop_visit.hpp"
#include "meta/loader.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "scenes/menu/menu_areas.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/panels/temp_menu_panels_controller.hpp"

namespace game {

void AddMenuEconomy(const MenuScene& scene) {
  const auto buyHearts = BuildBuyHeartsOnMap(*scene.frame.dialogs);
  const auto refillGems = BuildRefillGems(*scene.frame.dialogs, buyHearts);
  scene.loader->tempMenuPanelsController->_panels.emplace_back(buyHearts->node());
  scene.loader->tempMenuPanelsController->_panels.emplace_back(refillGems->node());
  scene.playButton.Guard<Condition_HasEnoughHearts>();

  const Refs<Node>& elements = scene.header->elements;
  Action openShop;
  if (InApp_Panel::CanOpen()) {
    openShop = [] {
      if (HasShop()) InApp_Panel::Instance->OpenInApp(false);
    };
  }
  BuildResourceCounter(*elements[HeaderControls::kCoins], {.type = ResourceType::Coin, .onPress = openShop});

  const auto moreHearts = elements[HeaderControls::kHearts]->Add<BuyHeartsPanelController>();
  moreHearts->buy_heart_panel = buyHearts;
  BuildResourceCounter(moreHearts->node(), {.type = ResourceType::Heart, .onPress = [moreHearts] { moreHearts->OnClick(); }});
  BuildResourceCounter(*elements[HeaderControls::kGems],
                       {.type = ResourceType::Gem, .onPress = [refillGems] { refillGems->TryToCallAppear(); }});
}

}  // namespace game
