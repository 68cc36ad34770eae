/*
 * Adds the menu's dialogs for hearts and gems, guards the play button with the hearts condition
 * and fills three resource counters in the header. Each counter gets its own press action, and the
 * finished counters are handed to the reward header. The frame, header, loader and play button
 * must already be in the scene.
 */
#include "economy/flights/resource_counter_layout.hpp"
#include "economy/hearts/hearth_panel.hpp"
#include "economy/hearts/hearts_layout.hpp"
#include "economy/hearts/hearts_refills.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "economy/wallet/resource_displays.hpp"
#include "meta/loader.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "scenes/menu/menu_areas.hpp"
#include "ui/frame/header_controls.hpp"
#include "ui/panels/temp_menu_panels_controller.hpp"

namespace game {

void AddMenuEconomy(const MenuScene& scene) {
  const auto buyHearts = BuildBuyHeartsOnMap(*scene.frame.dialogs);
  const auto refillGems = BuildRefillGems(*scene.frame.dialogs, buyHearts);
  // Appended, not assigned, so that the panels AddMenuLocation has listed stay in the list.
  scene.loader->tempMenuPanelsController->_panels.emplace_back(buyHearts->node());
  scene.loader->tempMenuPanelsController->_panels.emplace_back(refillGems->node());
  scene.playButton.Guard<Condition_HasEnoughHearts>();

  const auto counter = [&scene](int element, ResourceType type, Action onPress) {
    return BuildResourceCounter(*scene.header->elements[element],
                                {.type = type, .place = place::Fill(), .onPress = std::move(onPress)})
        .Get<ResourcesPanelObject>();
  };
  const auto moreHearts = scene.header->node().Add<BuyHeartsPanelController>();
  moreHearts->buy_heart_panel = buyHearts;
  // Instance is read at the press, because the shop is built after this area. CanOpen is asked
  // just once, below, and a false answer leaves the coins counter without an action.
  const Action openShop = [] { InApp_Panel::Instance->OpenInApp(false); };
  const auto coins = counter(HeaderControls::kCoins, ResourceType::Coin, InApp_Panel::CanOpen() ? openShop : nullptr);
  const auto hearts = counter(HeaderControls::kHearts, ResourceType::Heart, [moreHearts] { moreHearts->OnClick(); });
  const auto gems = counter(HeaderControls::kGems, ResourceType::Gem, [refillGems] { refillGems->TryToCallAppear(); });
  AddRewardHeader(scene.header->node(), {.coins = coins, .hearts = hearts, .gems = gems});
}

}  // namespace game
