/*
 * Builds the node trees of the perk offer and of the notice that replaces it, and wires their
 * buttons. BuildPerkOffer makes the label, the reroll and peek buttons and the row of cards first,
 * because the panel component takes references to all of them. The taps are connected last, since
 * their handlers need the finished panel. Both panels are returned hidden, and their OnEnable
 * starts the show when they are activated.
 */
#include "economy/refills/refill_spyglasses_view.hpp"
#include "economy/wallet/resource_displays.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/widgets/pointer.hpp"
#include "level/difficulty/puzzle_difficulty_label.hpp"
#include "level/mechanics/puzzle_mechanics_introduction_panel.hpp"
#include "monetisation/vip/show_element_for_vip.hpp"
#include "perks/cards/element_item_perk.hpp"
#include "perks/cards/perk_card_layout.hpp"
#include "perks/cards/perks_animation_card_appear.hpp"
#include "perks/catalogue/offer_draw.hpp"
#include "perks/offer/inspect.hpp"
#include "perks/offer/panel_no_perks_selection.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "perks/offer/reroll_perks_view.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using namespace theme;

// The distance between the centres of neighbouring cards. With three positions they stand at x =
// -396, 0 and 396.
constexpr float kCardPitch = 396;
constexpr float kCardsY = -20;
constexpr float kHeadingY = 450;
constexpr float kDifficultyY = 610;
constexpr float kButtonsY = -540;
constexpr float kButtonHeight = 170;

Ref<RerollPerksView> AddRerollView(Node& parent) {
  Node& root = AddRect(parent, "select_perk");
  const auto group = root.Add<CanvasGroup>();
  // Starts without text; the reroll view receives the label and fills it.
  const auto heading = Heading(root, "", {.size = type::kTitle, .place = place::Centre({1100, 130}, {0, kHeadingY})});
  // Under the two open cards; the peek stands under the covered one.
  const Place where = place::Centre({500, kButtonHeight}, {-kCardPitch / 2, kButtonsY});
  const ButtonView reroll = TextButton(root, "Reroll", {.tone = Tone::Gold, .place = where, .icon = "ui/advert"});
  // Shares the button's face with the advert icon. The view gets both, one for an advert that is
  // ready and one for the wait.
  const auto waiting = Icon(*reroll.face, "ui/clock", place::On(anchor::kTopRight, {90, 90}, {-20, -10}));
  const auto view = root.Add<RerollPerksView>({.rerollButton = reroll.root,
                                               .advAvailableIcon = reroll.icon->node(),
                                               .advUnavailableIcon = waiting->node(),
                                               .rerollDescriptionLabel = heading,
                                               .canvasGroup = group,
                                               .animation = root.Add<TransparencyAndScaleAnimation>()});
  reroll.OnPress(view, &RerollPerksView::Reroll);
  return view;
}

ButtonView AddPeekButton(Node& parent) {
  // x is 396 - 8 = 388, almost in line with the card in the last position.
  const Place where = place::Centre({350, kButtonHeight}, {kCardPitch - 8, kButtonsY});
  const ButtonView peek = TextButton(parent, "Peek", {.tone = Tone::Violet, .place = where, .icon = "ui/spyglass"});
  const BadgeView held = Badge(*peek.face, "");
  // Ties the badge's number to the player's stock of spyglasses.
  held.root->Add<ShowResource>({.text = held.count, .showValueOfResource = ResourceType::SpyGlass});
  return peek;
}

void WirePeek(Node& panel, Node& cards, const ButtonView& peek) {
  // Belongs on the row: InspectCard looks for inspectable cards among this node's children, and
  // the sweep finds its way back to Inspect through its parents.
  const auto inspect = cards.Add<Inspect>();
  inspect->_btnInspectTrigger = peek.root->Get<PointerTarget>();
  Node& crown = Icon(*peek.face, "ui/crown", place::On(anchor::kTopLeft, {96, 96}, {24, 4}))->node();
  const auto forVip = panel.Add<ShowElementForVip>(
      {.elements = {crown}, .refillView = BuildRefillSpyglasses(panel, *peek.root), .inspect = inspect});
  // The tap goes to the VIP element rather than straight to Inspect, as that element holds both
  // the refill view and the inspect component.
  peek.OnPress(forVip, &ShowElementForVip::OnSpyglassesButtonClick);
}

}  // namespace

Ref<Panel_RewardSelection> BuildPerkOffer(Node& safeArea) {
  Node& root = AddRect(safeArea, "perk_offer");
  // Hidden before the panel component is added, because its OnEnable draws an offer and needs the
  // references that the scene sets after this call.
  root.SetActive(false);
  root.Add<CanvasGroup>();
  const auto difficulty =
      BuildDifficultyLabel(AddRect(root, "difficulty", place::Centre({900, 200}, {0, kDifficultyY})));
  difficulty->node().SetActive(false);
  const auto reroll = AddRerollView(root);
  const ButtonView peek = AddPeekButton(root);
  Node& fanfare = Sparkle(*peek.root, 220)->node();
  fanfare.SetActive(false);

  Node& row = AddRect(root, "cards", place::Centre({kCanvasWidth, kPerkCardSize.y}, {0, kCardsY}));
  std::vector<PerkCard> cards;
  Refs<Element_Item_Perk> views;
  Refs<Node> nodes;
  // Fills three lists in the same order: the cards for their buttons, the views for the panel and
  // the nodes for the animation. The position is also the index that Pick receives.
  for (int position = 0; position < kOfferSize; ++position) {
    // Subtracting 1 centres the row: position 0 lands at -396, position 1 at 0 and position 2 at
    // 396.
    cards.push_back(BuildPerkCard(row, position, {kCardPitch * static_cast<float>(position - 1), 0}));
    views.push_back(cards.back().card);
    nodes.emplace_back(cards.back().card->node());
  }
  Node& flights = AddRect(root, "flights");
  WirePeek(root, row, peek);

  // The row doubles as the layout centre, so a revealed gamble card moves to the middle of the
  // row, where the second card stood.
  const auto panel =
      root.Add<Panel_RewardSelection>({.perkObjects = views,
                                       .perkAnimationProvider = root.Add<PerksAnimationCard_Appear>(nodes),
                                       .selectPerk = reroll,
                                       .spyGlassBtn = peek.root,
                                       .spyGlassAppearVFX = fanfare,
                                       .difficultyLabel = difficulty,
                                       .mechanicsIntroductionPanel = BuildMechanicsIntroduction(root),
                                       .layoutCenter = row,
                                       .flightLayer = flights});
  // One condition serves all the card buttons. It tests the reference first, so a panel that is
  // gone makes the cards untappable.
  const auto selectable = [panel] { return panel && panel->IsSelectable(); };
  for (int position = 0; position < kOfferSize; ++position) {
    // The position is captured by value, since the loop variable is gone by the time of the tap.
    cards[position].button.OnPress([panel, position] { panel->OnClick(position); });
    cards[position].button.root->Add<TapCondition>(selectable);
  }
  // The cover has its own button and leads to the spinning reveal, whereas the card's button leads
  // to the plain pick.
  cards[kGambleCard].coverButton.OnPress(panel, &Panel_RewardSelection::OnClick_Reveal);
  cards[kGambleCard].coverButton.root->Add<TapCondition>(selectable);
  return panel;
}

Ref<Panel_NoPerksSelection> BuildNoPerksPanel(Node& safeArea) {
  Node& panel = AddRect(safeArea, "no_perks");
  panel.SetActive(false);
  // A separate node inside the panel: the routine drifts this one, while the fade works on the
  // canvas group of the panel around it.
  Node& root = AddRect(panel, "notice");
  // Has the same centre as the plate but a node of its own, because the routine scales it to 3
  // while the plate stops at 1. Its 300 units thus grow to 900 and reach out behind the 440 wide
  // plate.
  Node& halo = AddRect(root, "halo", place::Centre({300, 300}, {0, 140}));
  Glow(halo, place::Fill(), kViolet);
  Node& plate = Slab(root, place::Centre({440, 450}, {0, 140}), Tone::Violet, 96)->node();
  Icon(plate, "perks/icons/skip", place::Centre({340, 340}, {0, 10}));
  Node& words = AddRect(root, "words", place::Centre({940, 180}, {0, -240}));
  Ribbon(words, "No perks this time", Tone::Red, place::Fill());
  return panel.Add<Panel_NoPerksSelection>(
      {.root = root, .iconBG = plate, .textBG = words, .ps = halo, .canvasGroup = panel.Add<CanvasGroup>()});
}

}  // namespace game
