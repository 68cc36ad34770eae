/*
 * Builds the two buy-hearts dialogs from one shared body: a beating heart with its count and
 * clock, a coin refill button and an advert button. The shared builder wires what both need and
 * leaves the root hidden; each caller then adds its own panel, tells the refill controller which
 * panel it serves, and binds the presses.
 */
#include "economy/hearts/hearts_layout.hpp"

#include "economy/hearts/hearth_panel.hpp"
#include "economy/hearts/hearts_refills.hpp"
#include "economy/hearts/hearts_view.hpp"
#include "economy/hearts/panel_buy_hearts.hpp"
#include "economy/refills/shop_visit.hpp"
#include "economy/reward_clips.hpp"
#include "economy/wallet/resource_type.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/panels/panel_animation.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using theme::Tone;

struct HeartsDialog {
  theme::DialogView dialog;
  theme::ButtonView refill;
  Ref<ResourceHeartsRefillController> controller;
};

void BuildHeartWithClock(Node& body) {
  Node& well = theme::Well(body, place::Wide(480));
  const Place centre = place::Centre({320, 320}, {0, 60});
  theme::Glow(well, place::Centre({420, 420}, centre.position), kWhite);
  Node& heart = theme::Icon(well, "rewards/heart", centre)->node();
  PlayRewardClip(heart, "heartbeat");

  Node& line = AddRow(well, "clock", place::BottomBand(90, 24), {.spacing = 18});
  // Handed over as the add sign, so HeartsView hides it at full hearts and the row then reads just
  // "Full".
  Node& caption = theme::Label(line, "Next heart in", {.hug = true, .color = theme::kSoftInk})->node();
  // The empty texts are filled by HeartsView itself, already when it is enabled.
  well.Add<HeartsView>({
      .heartsCount = theme::Heading(heart, "", {.size = theme::type::kHuge, .place = place::Fill()}),
      .heartsTimer = theme::Label(line, "", {.size = theme::type::kHeading, .hug = true}),
      .addSign = caption,
  });
}

HeartsDialog BuildHeartsDialog(Node& canvas, const theme::DialogOptions& options, std::string text) {
  const auto dialog = theme::Dialog(canvas, options);
  BuildHeartWithClock(*dialog.body);
  theme::Paragraph(*dialog.body, std::move(text));

  const Place wide = place::Centre({720, 180});
  const auto refill = theme::PriceButton(*dialog.footer, "Refill", ResourceType::Coin, {.place = wide});
  const auto controller = refill.root->Add<ResourceHeartsRefillController>();
  // IsValid() raises this just before it would open the shop, so a press without enough coins
  // leads either to the shop or to this tooltip, not both.
  controller->OnFailedCondition.Bind(controller, [button = refill.root] {
    if (!MayOfferShop()) TooltipManager::TryStart(TooltipType::HEART_NO_COINS, button);
  });

  const auto advert =
      theme::PriceButton(*dialog.footer, "Watch", ResourceType::Heart,
                         {.name = "watch_advert", .tone = Tone::Gold, .place = wide, .icon = "ui/advert"});
  // Added to the root and not the button, since it switches that button off and must go on
  // updating to switch it on again.
  const auto view =
      dialog.root->Add<RefillHeartsForAdView>({.adButton = advert.root, .heartsAmountLabel = advert.price});
  advert.OnPress(view, &RefillHeartsForAdView::OnClick);
  dialog.root->SetActive(false);
  return {dialog, refill, controller};
}

}  // namespace

Ref<Hearth_Panel> BuildBuyHeartsOnMap(Node& canvas) {
  const auto [dialog, refill, controller] =
      BuildHeartsDialog(canvas, {.name = "buy_hearts", .title = "More hearts", .tone = Tone::Red, .dim = true},
                        "Refill your hearts\nand keep playing!");
  const auto panel = dialog.root->Add<Hearth_Panel>(refill.price);
  panel->popIn = dialog.parts;
  // Only one panel is set on a controller; OpenShop() takes the map's route when levelPanel is
  // empty.
  controller->mapPanel = panel;
  refill.OnPress(controller, &ResourceHeartsRefillController::OnClick);
  dialog.close.OnPress(panel, &Hearth_Panel::Hide);
  return panel;
}

Ref<Panel_BuyHearts> BuildBuyHeartsInLevel(Node& canvas) {
  const auto [dialog, refill, controller] =
      BuildHeartsDialog(canvas, {.name = "buy_hearts", .title = "More hearts", .tone = Tone::Red},
                        "A restart needs a heart to spare.\nRefill to try again!");
  const auto animation = dialog.root->Add<PanelAnimation_Settings>(dialog.parts);
  const auto panel = dialog.root->Add<Panel_BuyHearts>(animation, refill.price);
  panel->closeable = true;
  controller->levelPanel = panel;
  // The in-level action asks the panel to decide before paying, then restarts the level.
  refill.OnPress(controller, &ResourceHeartsRefillController::OnClick_Refill_Restart);
  dialog.close.OnPress(panel, &Panel_BuyHearts::Dismiss);
  return panel;
}

}  // namespace game
