/*
 * Builds the widgets for upgrades and hands their parts to the components that drive them. Rows
 * and dots are built per prop, while the other builders fill in the manager's references. The
 * panel and the page supply the containers for rows and dots, so both must be built before a prop
 * initialises itself. The manager needs its `locationProgressBar` beforehand, since two of the
 * builders write to it. What depends on the state of the game, such as the panel, the preview lock
 * and the eye buttons, starts switched off.
 */
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "economy/wallet/resource_displays.hpp"
#include "engine/motion/tweens.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/effects.hpp"
#include "meta/layouts.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/progress_meter.hpp"
#include "meta/upgrades/upgrade_buttons.hpp"
#include "meta/upgrades/upgrade_dot.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "ui/theme/theme.hpp"

namespace game {

namespace {

using theme::Behaviour;
using theme::Tone;

constexpr float kRowHeight = 200;
constexpr float kDotSize = 80;

Node& AddDotFace(Node& parent, Color color) {
  Node& face = AddRect(parent, "look", place::Centre(Vec2(kDotSize)));
  theme::SoftBox(face, place::Centre(Vec2(kDotSize + 16), {0, -8}), theme::kShade, 24);
  theme::RoundBox(face, place::Fill(), kWhite, kDotSize);
  // The inset of 7 on each side leaves a coloured disc 80 - 14 = 66 across, with the white one
  // showing as a rim.
  theme::RoundBox(face, place::Fill(Insets::All(7)), color, kDotSize);
  theme::Icon(face, "meta/brush", kDotSize * 0.62f);
  return face;
}

void AddLocationBanner(Node& body, Upgrades_Manager& manager) {
  manager.ribbon_Text = AddImage(body, "ribbon", place::Centre({900, 280}), Picture("locations/ribbon_park"));
  Node& banner = manager.ribbon_Text->node();
  manager.locationTitle =
      theme::Heading(banner, "", {.size = theme::type::kHeading, .place = place::Centre({520, 100}, {0, 44})});
  // The one progress bar drives two meters: this copy on the banner and the `slide` that
  // `BuildLocationProgress` puts in the header.
  manager.locationProgressBar->slide_clone = BuildProgressMeter(banner, place::Centre({440, 68}, {0, -60}));
}

void AddCompleteBlock(Node& body, Upgrade_Panel_Holder& panel) {
  Node& block = AddColumn(body, "complete", place::Wide(0), {.spacing = theme::kGap, .fit = true});
  panel.complete_Condition = block;
  panel.completeLocationImage = theme::Icon(block, "locations/park", 400);
  panel.completeLocationName = theme::Label(block, "");
  panel.next_level_btn = theme::TextButton(block, "Next location")
                             .OnPress([] { Loader::instance->Close_Transition_Anim_Progress(); })
                             .root;
  // Stays off until `Toggle_Complete_Condition` finds the location complete.
  block.SetActive(false);
}

void AddPreviewLock(Node& parent) {
  // The image is clear but blocks touches, so the dots beneath can be seen and not pressed.
  Node& lock = AddImage(parent, "preview_lock", place::Fill(), {}, kClear)->node();
  lock.Get<Image>()->blocksTouch = true;
  lock.Add<Button_unlock_customize>();

  Node& offer = AddRect(lock, "offer", place::Inside(anchor::kBottom, {700, 170}, {0, kHomeFooterHeight + 290}));
  const auto unlock =
      theme::PriceButton(offer, "Unlock", ResourceType::Gem,
                         {.name = "unlock_customization", .tone = Tone::Violet, .place = place::Fill()});
  theme::Icon(*unlock.face, "ui/lock", place::On(anchor::kTopLeft, {130, 130}, {20, -20}));
  // The price is read once, when the page is built, so a later change of the setting doesn't reach
  // this label.
  const int price = Game::Instance()->Settings().Remote().Unlock_preview_location_customization_price();
  unlock.price->SetText(std::to_string(price));
  unlock.OnPress([button = unlock.root] { Camera_Controller::Instance->Buy_Preview_Unlock(button); });

  // A tap on a dot that is still locked points to what would open it.
  lock.Add<PointerTarget>()->click.Bind(offer, [&offer](const PointerEvent&) {
    // Finishes a punch still running, so that quick taps each start from the offer's full size.
    tween::Complete(offer);
    tween::PunchScale(offer, Vec3(0.12f), 0.35f);
  });
  lock.SetActive(false);
}

}  // namespace

Node& BuildUpgradeRow(Node& parent) {
  Node& root = AddRect(parent, "upgrade_row", place::Wide(kRowHeight));
  Node& well = theme::Well(root, place::Fill());
  const auto row = root.Add<Upgrade_UI_Item>();
  // Only the well is scaled. The root keeps its height of 200 in the column, so the other rows
  // stay put while this one shrinks or pops in.
  row->move_target = well;

  Node& disc = theme::RoundBox(well, place::Inside(anchor::kLeft, {160, 160}, {20, 0}), kWhite, 80)->node();
  row->icon = theme::Icon(disc, "meta/hammer", 150);
  // The name fits between the disc, which ends at 20 + 160 = 180 from the left, and the button,
  // which begins 22 + 410 = 432 from the right. The insets leave 18 and 20 to spare.
  row->item_name = theme::Label(well, "", {.place = place::Fill({198, 16, 452, 16}), .align = Align::Start});

  const Place buttonPlace = place::Inside(anchor::kRight, {410, 156}, {22, 0});
  const auto button =
      theme::PriceButton(well, "Buy", ResourceType::Gem,
                         {.place = buttonPlace, .textSize = theme::type::kBody, .behaviour = Behaviour::General});
  // No handler is bound here: the prop adds its own in `Recheck_Item_Ui_State`, and changes it as
  // the row goes from buying to customising.
  row->button = button.general;
  row->buy_text = button.label;
  row->price_text = button.price;
  row->target_Counter = button.plate;

  // The burst lies beside the button in the tree and not inside it, so it can play on after
  // `Fly_Away` hides the button.
  row->dissapear_particle = AddEffect(AddRect(well, "burst", buttonPlace), "effect");
  theme::SparkleBurst(*row->dissapear_particle, 200);
  return root;
}

Node& BuildUpgradeDot(Node& parent) {
  const auto button = theme::BareButton(parent, "dot", place::Centre(Vec2(theme::kTouchSize)));
  const auto dot = button.root->Add<Upgrade_Dot>();
  // The two faces cover the same spot, and `ShowCustomised` leaves one of them on.
  dot->active_sprite = AddDotFace(*button.face, theme::kGold);
  dot->inactive_Sprite = AddDotFace(*button.face, theme::kBlue);

  // Three stars of 44 that overlap by 8 take 132 - 16 = 116 of the 140 available. Their centre
  // lies at -80 / 2 - 2 = -42, just past the lower edge of the face.
  Node& stars = AddRow(*button.face, "stars", place::Centre({140, 44}, {0, -kDotSize / 2 - 2}), {.spacing = -8});
  for (int i = 0; i < kOptionCount; ++i) {
    dot->visualStarsArray.emplace_back(theme::Icon(stars, "meta/star", 44)->node());
    // `ShowStars` never switches a star off, so all of them have to start hidden.
    dot->visualStarsArray.back()->SetActive(false);
  }
  button.OnPress(dot, &Upgrade_Dot::Attach_Dot);
  return *button.root;
}

void BuildUpgradesPanel(Node& panels, Upgrades_Manager& manager) {
  const auto dialog =
      theme::Dialog(panels, {.name = "upgrades_panel", .title = "UPGRADES", .width = 1100, .dim = true});
  const auto panel = dialog.root->Add<Upgrade_Panel_Holder>();
  panel->header_text = dialog.title;
  panel->popIn = dialog.parts;
  panel->close_btn = dialog.close.root;
  dialog.close.OnPress(panel, &Upgrade_Panel_Holder::Hide);

  // These three calls set the order of the body's children: the banner, the rows, then the
  // complete block.
  AddLocationBanner(*dialog.body, manager);
  panel->panel = AddColumn(*dialog.body, "rows", place::Wide(0), {.spacing = 24, .fit = true});
  AddCompleteBlock(*dialog.body, *panel);

  dialog.footer->SetActive(false);

  manager.upgr_panel = panel;
  // Each prop creates its row in this container, and the panel looks for its rows in the same
  // node.
  manager.upgrade_ui_objects_container = panel->panel;
  dialog.root->SetActive(false);
}

void BuildUpgradesPage(Node& page, Upgrades_Manager& manager) {
  manager.overlay = AddRect(page, "overlay");
  manager.upgrade_ui_dots_container = AddRect(*manager.overlay, "dots");
  // Comes after the dots so that the lock lies over them and catches their touches.
  AddPreviewLock(*manager.overlay);
}

void BuildLocationProgress(Node& headerElement, Upgrades_Manager& manager) {
  Node& row = AddRow(headerElement, "progress", place::Fill(), {.spacing = theme::kGap});
  const auto stars = theme::CounterPill(row, "ui/star", {.name = "stars", .place = place::Centre({250, 96})});
  stars.root->Add<ShowResource>({.text = stars.amount, .showValueOfResource = ResourceType::Star});
  manager.locationProgressBar->slide = BuildProgressMeter(row, place::Centre({440, 76}));
}

void BuildEyeButtons(Node& hud, Upgrades_Manager& manager) {
  // Both eyes sit in the same corner and start hidden, so no more than one should be switched on
  // at a time. The open eye passes false to hide the interface, and the closed one passes true to
  // bring it back.
  const auto addEye = [&](std::string name, std::string_view icon, bool showsInterface) {
    const Place corner = place::Inside(anchor::kTopRight, theme::kIconButtonSize, {theme::kMargin, 170});
    const auto eye = theme::IconButton(hud, icon, {.name = std::move(name), .tone = Tone::Blue, .place = corner});
    // The handler keeps a reference to the manager, which must therefore outlive the buttons.
    // `showsInterface` has to be copied, as the parameter is gone by the time of a press.
    eye.OnPress([&manager, showsInterface] { manager.Toggle_Eye(showsInterface); });
    eye.root->SetActive(false);
    return eye.root;
  };
  manager.eye_button_on = addEye("eye", "meta/eye", false);
  manager.eye_button_off = addEye("eye_off", "meta/eye_closed", true);
}

}  // namespace game
