// A player on the map, past the tutorials, with the shop a tap away.
#pragma once

#include "core/data/data.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "driver/reports.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "kit/pellora.hpp"
#include "monetisation/shop/in_app_panel.hpp"

namespace game {

class Shopper : public GameTest {
 protected:
  static constexpr int kStartingCoins = 200;

  Shopper() { SetLevel(4); }

  static int CoinsGained() { return Wallet().Get(ResourceType::Coin) - kStartingCoins; }

  void OpenShopTab() {
    Tap("tab_shop");
    RunUntil([] { return *InApp_Panel::isPanelActive; });
    Wait(0.5);
  }

  // Presses a button that brings up the store's sheet, and answers the sheet.
  void Purchase(std::string_view button, std::string_view answer = "store_confirm") {
    ScrollTo(button);
    Tap(button);
    Tap(answer);
    Wait(0.6);
  }

  void ScrollTo(std::string_view button) {
    for (const float toY : {400.0f, 1500.0f}) {
      if (CanTap(button)) return;
      Drag({150, 950}, {150, toY});
      Wait(1.5);
    }
  }
};

}  // namespace game
