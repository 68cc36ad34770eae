// The shop: coin packs, no-ads and the VIP membership. Closing it gives the screen back to whoever opened it.
#pragma once

#include "core/prelude.hpp"
#include "economy/refills/map_refill_panel.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

class Buy_Object;
class Panel_Extended_InApp;
class Product;

class InApp_Panel final : public Component, public MapStandIn {
 public:
  static inline Ref<InApp_Panel> Instance;
  static inline Global<bool> isPanelActive;

  struct Parts {
    bool is_In_Puzzle = false;
    // Has the canvas and a canvas group.
    Ref<Node> content;
    // Covers the map's header.
    Ref<Canvas> topBar;
    Ref<Node> Close_btn;
    Ref<Node> processing;
    Ref<ScrollView> list;
    Ref<Rect> bottomSpacing;
    // In the order of the product types.
    Refs<Buy_Object> buy_buttons;
    Ref<Node> _noAdsView;
    Ref<Node> _vipView;
    Refs<Node> animation_target;
    Ref<Panel_Extended_InApp> _backgroundPanel;
  };
  explicit InApp_Panel(Parts parts) : _parts(std::move(parts)) {}

  // False with the shop switched off: opening it and listening for its closing then do nothing.
  static bool CanOpen();
  // `hasBottomPanel` is for the map's footer tab, which stays on screen.
  void OpenInApp(bool hasBottomPanel);
  void CloseInApp();
  // Active while the shop is open.
  Ref<Node> content() const { return _parts.content; }

  // Also puts up the background panel, which blocks the board.
  void OnCloseAddListener(Owner owner, Action action);
  void OnCloseRemoveListener(Owner owner);
  void SetCloseOverlayOnDisplay(bool close);

  bool isInFooter = false;

 private:
  void OnCreate() override;
  void OnDestroy() override { isPanelActive = false; }

  void Present(bool hasBottomPanel);
  void Recheck_buy_option_states();
  void RefreshRows();
  void OnPurchaseProcessed(const Product& product);
  void ShowProcessing(ProductType type, bool processing);
  void GiveMapBack();

  Parts _parts;
  bool _wasStarsHeaderEnabled = false;
};

}  // namespace game
