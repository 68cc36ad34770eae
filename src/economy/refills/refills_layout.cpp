/*
 * Builds the two refill screens out of theme widgets and wires their buttons. The gems dialog gets
 * a panel component and a button component that share its root node. The spyglass view gets two
 * strips of the same size in the same place, and the view component decides which of them is
 * visible. Both screens are returned switched off, to be shown through their components.
 */
#include "economy/hearts/hearth_panel.hpp"
#include "economy/refills/horizontal_waterfall_animation.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "economy/refills/refill_spyglasses_view.hpp"
#include "economy/reward_clips.hpp"
#include "engine/motion/particle_system.hpp"
#include "meta/loader.hpp"
#include "tutorial/upgrades/condition_upgrade_tutorial.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using theme::Tone;

// Width and height of the whole view. Both strips fill it, so swapping them moves nothing.
constexpr Vec2 kStripSize{1200, 420};
constexpr float kBelowOpener = 24;
// Between the spyglass on the left and the close button.
constexpr float kContentX = 90;

void BuildGemPile(Node& body) {
  Node& well = theme::Well(body, place::Wide(420));
  theme::Glow(well, place::Centre({420, 420}), kWhite);
  // The two side gems mirror each other, 210 to either side and tilted by 18 degrees in opposite
  // directions.
  theme::Icon(well, "ui/gem", place::Centre({180, 180}, {-210, -60}))->node().SetLocalEuler({0, 0, 18});
  theme::Icon(well, "ui/gem", place::Centre({180, 180}, {210, -60}))->node().SetLocalEuler({0, 0, -18});
  PlayRewardClip(theme::Icon(well, "ui/gem", place::Centre({300, 300}))->node(), "float");
  theme::Sparkle(well, 200);
}

// What the two strips have in common. The caller adds the rest to `root` and lists `picture` and
// `close` among the animated elements.
struct Strip {
  Ref<Node> root;
  Ref<Node> picture;
  theme::ButtonView close;
};

Strip BuildStrip(Node& view) {
  Node& sheet = theme::Sheet(view, place::Fill());
  Node& picture = theme::Icon(sheet, "ui/spyglass", place::On(anchor::kLeft, {240, 240}, {200, 14}))->node();
  // Both strips start hidden, and PlayAppearance activates the one that is due. Left on, they
  // would lie on top of each other.
  sheet.SetActive(false);
  // Inside the corner: above it stands the peek button.
  return {sheet, picture,
          theme::CloseButton(sheet, place::On(anchor::kTopRight, theme::kIconButtonSize, {-100, -100}))};
}

}  // namespace

Ref<RefillGems_Panel> BuildRefillGems(Node& canvas, Ref<Hearth_Panel> buyHearts) {
  const auto dialog = theme::Dialog(canvas, {.name = "refill_gems", .title = "Need gems?", .dim = true});
  BuildGemPile(*dialog.body);
  theme::Paragraph(*dialog.body, "Win levels to earn gems\nfor your next upgrade!");
  const auto play = theme::TextButton(*dialog.footer, "Play", {.name = "play_for_gems", .icon = "ui/play"});

  const auto panel = dialog.root->Add<RefillGems_Panel>();
  // The dialog's own parts are what ShowOverMap pops in one by one.
  panel->popIn = dialog.parts;
  panel->play_btn = play.root;
  panel->close_btn = dialog.close.root;
  dialog.close.OnPress(panel, &RefillGems_Panel::Hide);

  const auto button = dialog.root->Add<RefillGems_Btn>();
  // The condition sits on the button's face, while the component that asks it sits on the dialog's
  // root.
  button->tutorialCondition = play.face->Add<Condition_UpgradeTutorial>();
  button->refil_panel = panel;
  // On_Click moves on to this panel when the player has no hearts left.
  button->buy_heart_panel = buyHearts;
  // Closes the curtain. On_Click invokes this and then waits for the transition's On_Close to load
  // the scene.
  button->On_Haves_Hearts.Bind(button, [] { Loader::instance->Close_Transition_Anim_Base(); });
  play.OnPress(button, &RefillGems_Btn::On_Click);
  dialog.root->SetActive(false);
  return panel;
}

Ref<RefillSpyglassesView> BuildRefillSpyglasses(Node& parent, Node& spyglassButton) {
  // Just under the peek button that opens it, so the button's sparkle shows and the cards above stay clear. The
  // button stands low enough that this is all the room there is on the shortest screen, down to its bottom edge.
  const float openerBottom = spyglassButton.localPosition().y - RectOf(spyglassButton).size().y / 2;
  // With the opener's bottom at -100 the centre is -100 - 24 - 210 = -334, so the top edge lies at
  // -124, 24 below the button. The opener's position is a local one, so `parent` has to share its
  // coordinates.
  Node& root = AddRect(parent, "refill_spyglasses",
                       place::Centre(kStripSize, {0, openerBottom - kBelowOpener - kStripSize.y / 2}));

  const Strip paid = BuildStrip(root);
  // Hangs on the picture, so the amount scales along with the spyglass. The text is empty until
  // Init writes it, as are the labels of the clock and the notice heading.
  const auto amount =
      theme::Heading(*paid.picture, "",
                     {.size = theme::type::kTitle, .place = place::On(anchor::kBottomRight, {200, 110}, {-50, 20})});
  // The row is 660 wide around 90, so it spans -240 to 420 of a strip that runs from -600 to 600.
  // Both labels hug their text, which keeps the timer beside a description of any length.
  Node& clock = AddRow(*paid.root, "clock", place::Centre({660, 80}, {kContentX, 116}), {.spacing = 18});
  const auto description = theme::Label(clock, "", {.hug = true, .color = theme::kSoftInk});
  const auto timer = theme::Label(clock, "", {.hug = true});
  const auto refill = theme::PriceButton(*paid.root, "Refill", ResourceType::Coin,
                                         {.name = "refill_now", .place = place::Centre({660, 170}, {kContentX, -40})});

  const Strip ready = BuildStrip(root);
  Node& notice = AddRect(*ready.root, "notice", place::Centre({660, 260}, {kContentX, 10}));
  const auto readyLabel = theme::Label(notice, "", {.size = theme::type::kHeading, .place = place::TopBand(110, 20)});
  // This line is fixed here, while the heading above it comes from the settings.
  theme::Label(notice, "claim it on the map", {.place = place::BottomBand(90, 30), .color = theme::kSoftInk});

  // The burst belongs to the opener and not to the view, so it goes on playing after a successful
  // refill has closed the view.
  Node& sparkles = theme::SparkleBurst(spyglassButton, 220)->node();
  sparkles.SetActive(false);
  // The element lists set the order in which things pop in: the picture first, the close button
  // last. An element left out of its list would just scale with the strip as a whole.
  const auto view = root.Add<RefillSpyglassesView>({
      .timerValueLabel = timer,
      .refillAmountLabel = amount,
      .refillPriceLabel = refill.price,
      .refillButtonLabel = refill.label,
      .timerDescriptionLabel = description,
      .refillUnvailableLabel = readyLabel,
      .refillPriceResourceImage = refill.currency,
      .spyglassButtonAppearVFX = sparkles,
      .resourcesIcons = ResourceIcons(),
      .refillAvailableAnimation =
          paid.root->Add<HorizontalWaterfallAnimation>(Refs<Node>{paid.picture, clock, refill.root, paid.close.root}),
      .refillUnavailableAnimation =
          ready.root->Add<HorizontalWaterfallAnimation>(Refs<Node>{ready.picture, notice, ready.close.root}),
  });
  refill.OnPress(view, &RefillSpyglassesView::Refill);
  // Each strip has its own close button, and both close the same view with the animation.
  for (const Strip& strip : {paid, ready}) strip.close.OnPress([view] { view->Close(false); });
  root.SetActive(false);
  return view;
}

}  // namespace game
