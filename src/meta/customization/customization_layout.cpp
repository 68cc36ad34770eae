/*
 * Builds the customization panel once, hidden, and hands its parts to the Customization_Manager
 * and the three UpgradeItemViews that run it. BuildCustomizationPanel makes the cards first, then
 * the title with its stars, then the buttons. The index of a card is the index of its option
 * throughout, in the styles, in `choices` and in `choicesRt`. Pieces that exclude each other are
 * built on the same spot, and the manager and the cards later show the right one.
 */
#include <array>

#include "economy/wallet/resource_type.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/customization/upgrade_item_view.hpp"
#include "meta/effects.hpp"
#include "meta/layouts.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/theme/theme.hpp"

namespace game {

namespace {

using theme::Behaviour;
using theme::Tone;

struct CardStyle {
  const char* name;
  const char* tag;
  Tone tone;
};

// The position in the array is the option's index. An entry left out would still compile but have
// null texts. The first name also appears in the notice on locked cards.
constexpr std::array<CardStyle, kOptionCount> kCardStyles{
    {{"Classic", "NEW", Tone::Blue}, {"Fancy", "NEW", Tone::Violet}, {"Deluxe", "BEST", Tone::Gold}}};
constexpr Vec2 kCardSize{340, 430};
// Cards 340 wide at this pitch leave gaps of 32, enough for the highlight, which sticks out 14 on
// each side.
constexpr float kCardPitch = 372;
constexpr float kPanelHeight = 860;
constexpr float kArtSize = 200;
// Thin enough that the prop's picture fills most of the disc.
constexpr float kRing = 24;

// The prop in this option's look, in a ring of the option's colours.
void AddArt(Node& face, UpgradeItemView::Parts& parts) {
  Node& art = theme::RoundBox(face, place::On(anchor::kTop, Vec2(kArtSize), {0, -120}), kWhite, 100)->node();
  // The discs are stacked with the fullest at the back, so each shows only the third that the next
  // one leaves bare. Inserting at the front reverses them: `swatches[0]` is the 1/3 slice on top,
  // and colours run clockwise in the option's own order.
  for (const float share : {1.0f, 2 / 3.0f, 1 / 3.0f}) {
    const auto slice = AddImage(art, "swatch", place::Fill(Insets::All(8)), Picture("ui/disc"));
    slice->fillFrom = Image::FillFrom::Clockwise;
    slice->fill = share;
    parts.swatches.insert(parts.swatches.begin(), slice);
  }
  // Covers the middle of the discs. They start 8 in from the edge and this starts 24 in, which
  // leaves a coloured ring 16 wide and room for an icon of 200 - 48 = 152.
  theme::RoundBox(art, place::Fill(Insets::All(kRing)), theme::kCream, 100);
  parts.icon = theme::Icon(art, "meta/palette", kArtSize - 2 * kRing);

  Node& stars = AddRow(art, "stars", place::On(anchor::kBottom, {200, 60}, {0, 16}), {.spacing = -8});
  // One star for the first option, two for the second and three for the third, matching what
  // OwnedOptions::Stars gives when that option is the finest owned.
  for (int i = 0; i <= parts.itemIndex; ++i) parts.stars.emplace_back(theme::Icon(stars, "meta/star", 60)->node());
}

void AddPriceTag(Node& face, UpgradeItemView::Parts& parts) {
  Node& tag = theme::RoundBox(face, place::BottomBand(84, 38, 30), theme::kCream, 30)->node();
  // The owned mark and the price share the tag; UpgradeItemView::ShowOwnership shows one or the
  // other.
  parts.ownedMark = theme::Icon(tag, "meta/owned", 64)->node();
  parts.priceTag = AddRow(tag, "price", place::Fill(), {.spacing = 16});
  if (parts.itemIndex == kAdvCustomizationIndex) theme::Icon(*parts.priceTag, "ui/advert", 68);

  // The cost has a row of its own inside the price, so that a card with a price of zero can hide
  // it and still show the advert icon.
  parts.cost = AddRow(*parts.priceTag, "cost", place::Tall(0), {.spacing = 8, .fit = true});
  const ResourceType currency = Upgrade_Individual_Module::GetCustomizationResourceType(parts.itemIndex);
  AddImage(*parts.cost, "currency", place::Centre({64, 64}), theme::PictureOf(currency));
  parts.price = theme::Label(*parts.cost, "0", {.hug = true});
}

Ref<UpgradeItemView> AddCard(Node& cards, int index) {
  const CardStyle& style = kCardStyles.at(index);
  // Index 1 sits in the middle, with its neighbours 372 to either side. This centring holds for
  // three cards.
  const Place spot = place::Centre(kCardSize, {static_cast<float>(index - 1) * kCardPitch, 0});
  const auto button = theme::BareButton(cards, "option_" + std::to_string(index), spot, Behaviour::General);
  button.general->simple_click = false;
  Node& face = *button.face;

  UpgradeItemView::Parts parts{.itemIndex = index, .selectUpgradeButton = button.general};
  // Later children are drawn over earlier ones, so the order here matters: the highlight goes
  // behind the slab, and the veil with its lock comes last to cover the whole card.
  parts.highlight = theme::RoundBox(face, place::Fill(Insets::All(-14)), theme::kGreen, theme::kRadius + 14)->node();
  theme::Slab(face, place::Fill(), style.tone);
  AddArt(face, parts);
  theme::Heading(face, style.name, {.size = theme::type::kBody, .place = place::BottomBand(70, 124, 16)});
  AddPriceTag(face, parts);

  parts.unlockedCaption =
      theme::RoundBox(face, place::On(anchor::kTopRight, {124, 58}, {-50, -14}), theme::kRed)->node();
  theme::Heading(*parts.unlockedCaption, style.tag, {.size = theme::type::kTiny, .place = place::Fill()});

  parts.veil = theme::RoundBox(face, place::Fill(), theme::kShade)->node();
  parts.lock = theme::Icon(*parts.veil, "ui/lock", place::On(anchor::kTop, {150, 150}, {0, -116}))->node();
  // The parts go in complete, since the view subscribes to `selectUpgradeButton` as soon as it is
  // created.
  return button.root->Add<UpgradeItemView>(std::move(parts));
}

void AddTitle(Node& sheet, Customization_Manager& manager) {
  manager.title = theme::Ribbon(sheet, "", Tone::Blue, place::On(anchor::kTop, {700, 140}, {-190, 0}));
  manager.enabledStarRaiting = Picture("meta/star");
  manager.disabledStarRaiting = Picture("meta/star_empty");
  Node& rating = AddRow(sheet, "rating", place::On(anchor::kTop, {360, 120}, {370, 4}));
  for (int i = 0; i < kOptionCount; ++i) {
    // Each star shares a slot with its effect, so the row spaces the pair as one item and both
    // lists keep the same index.
    Node& slot = AddRect(rating, "star", place::Centre({120, 120}));
    manager.starsRaiting.push_back(theme::Icon(slot, "meta/star_empty", 120));
    manager.starsRaitingVfxs.emplace_back(AddEffect(slot, "effect"));
    theme::SparkleBurst(*manager.starsRaitingVfxs.back(), 160);
  }
}

void AddButtons(Node& sheet, Ref<Customization_Manager> manager) {
  const Place left = place::On(anchor::kBottom, {400, 170}, {-326, 150});
  // Accept, advert and locked notice all take this place, and RefreshButtonsText shows one of
  // them. With x as a button's middle, the left one spans -526 to -126 and this one -94 to 526, so
  // the pair is centred.
  const Place right = place::On(anchor::kBottom, {620, 170}, {216, 150});
  const auto decline = theme::TextButton(
      sheet, "Cancel", {.name = "decline", .tone = Tone::Red, .place = left, .behaviour = Behaviour::General});
  const auto accept =
      theme::TextButton(sheet, "Apply", {.name = "accept", .place = right, .behaviour = Behaviour::General});
  const auto advert = theme::TextButton(sheet, "Watch",
                                        {.name = "watch_advert",
                                         .tone = Tone::Gold,
                                         .place = right,
                                         .icon = "ui/advert",
                                         .behaviour = Behaviour::General});
  advert.general->isOneTimePush = true;

  manager->lockedText = theme::Well(sheet, right);
  theme::Icon(*manager->lockedText, "ui/lock", place::Inside(anchor::kLeft, {100, 100}, {30, 0}));
  // Reads "Buy Classic first". Owning the first option is enough to unlock the other two.
  theme::Label(*manager->lockedText, std::string("Buy ") + kCardStyles.front().name + " first",
               {.place = place::Fill({140, 0, 30, 0})});

  manager->decline_btn = decline.OnPress(manager, &Customization_Manager::Decline).general;
  manager->accept_btn = accept.OnPress(manager, &Customization_Manager::Accept).general;
  manager->acceptButtonLabel = accept.label;
  // The manager only shows and hides the advert button, so it keeps the root; for the other two it
  // also switches `isLogicEnabled`.
  manager->watchAdButton = advert.OnPress(manager, &Customization_Manager::OnWatchAdButtonClick).root;
}

}  // namespace

Ref<Customization_Manager> BuildCustomizationPanel(Node& panels) {
  Node& root = AddRect(panels, "customization");
  // The manager sits on the root and not on the sheet, so hiding the sheet leaves the manager's
  // own node active.
  const auto manager = root.Add<Customization_Manager>();
  Node& sheet = theme::Sheet(root, place::BottomBand(kPanelHeight, 30, 24).Pivot(anchor::kBottom));
  manager->holder_obj = sheet;

  Node& cards = AddRect(sheet, "cards", place::BottomBand(kCardSize.y, 272));
  manager->higlightHeight = 44;
  for (int i = 0; i < kOptionCount; ++i) {
    manager->choices.push_back(AddCard(cards, i));
    // The two lists must grow together: the manager finds the chosen card in `choicesRt` and uses
    // its position to index `choices`.
    manager->choicesRt.emplace_back(RectOf(manager->choices.back()->node()));
  }
  AddTitle(sheet, *manager);
  AddButtons(sheet, manager);
  sheet.SetActive(false);
  return manager;
}

}  // namespace game
