/*
 * Builds the node trees of the full offer card and of the small perk box, and attaches the
 * components that drive them. Both share the helpers for background, rarity and value, which put
 * each provider where `PerkBoxView` can find it. The card also gets a cover with its own button, a
 * masked window for the face and the inspect effect. Texts and icons start out empty and are
 * filled in when a perk is assigned. The order in which siblings are added matters, since later
 * ones lie over earlier ones.
 */
#include "perks/cards/perk_card_layout.hpp"

#include <fmt/format.h>

#include "engine/motion/particle_system.hpp"
#include "engine/widgets/pointer.hpp"
#include "perks/cards/cover_element.hpp"
#include "perks/cards/element_item_perk.hpp"
#include "perks/cards/perk_box_view.hpp"
#include "perks/offer/inspect_visual_effect.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using namespace theme;

// The disc and the cream label of the card pictures, from the card's centre.
constexpr Vec2 kDisc{0, 140};
constexpr Vec2 kLabel{0, -176};
// Centred at -176 and 212 high, the label reaches from -70 down to -282.
constexpr Vec2 kLabelSize{300, 212};
constexpr float kIconSize = 250;
constexpr float kCaptionSize = 50;
constexpr float kGlassSize = 520;
constexpr float kGlintRadius = 130;

void AddBackground(Node& parent, std::string_view family) {
  std::vector<Picture> pictures;
  // The order has to match the background indices in `PerkBoxView`'s code: 0 positive, 1 negative,
  // 2 VIP. The family is a prefix, so "box_" leads to "perks/cards/box_positive", and an empty one
  // to "perks/cards/positive".
  for (const char* kind : {"positive", "negative", "vip"}) {
    pictures.emplace_back(fmt::format("perks/cards/{}{}", family, kind));
  }
  AddImage(parent, "background", place::Fill(), pictures.front())->node().Add<PerkBackground>(pictures);
}

void AddRarity(Node& parent, Vec2 size, Vec2 offset, float textSize) {
  Node& label = AddRect(parent, "rarity", place::On(anchor::kTop, size, offset));
  Refs<Node> styles;
  // Red becomes style 0, the rare one, and violet style 1, the VIP one; `PerkRarity` picks them by
  // index. Each is a white box with a coloured box inset by 6, which leaves a white rim.
  for (const Color color : {kRed, kViolet}) {
    Node& style = RoundBox(label, place::Fill(), kWhite)->node();
    RoundBox(style, place::Fill(Insets::All(6)), color);
    // Has to sit below the style's node, because `PerkRarity::SetText` searches there for the text
    // to write.
    Heading(style, "", {.size = textSize, .place = place::Fill()});
    styles.emplace_back(style);
  }
  label.Add<PerkRarity>(styles);
}

void AddValue(Node& parent, const Place& where, float size) {
  // The capsule goes on the text's own node: it takes the `Text` from there, and hiding that node
  // hides the value.
  Heading(parent, "", {.size = size, .place = where, .align = Align::End})->node().Add<ChargesCapsule>();
}

Ref<Text> AddCaption(Node& parent, std::string text) {
  return Label(parent, std::move(text), {.size = kCaptionSize, .place = place::Centre(kLabelSize, kLabel)});
}

Ref<ParticleSystem> AddOmens(Node& parent, std::string_view picture, float size) {
  // These are the calm values that the reveal works from. The rate of 1.5 is driven from 7.5 up to
  // 37.5 and the speed of 60 from 300 up to 1200. Sizes vary between 70 and 100 percent of `size`,
  // so 60 gives 42 to 60.
  return AddRect(parent, "omens", place::Centre({0, 0}, kDisc))
      .Add<ParticleSystem>({.pictures = {Picture(picture)},
                            .rate = 1.5f,
                            .loop = true,
                            .lifetime = 1.6f,
                            .speed = 60,
                            .size = {size * 0.7f, size},
                            .angle = {-25, 25},
                            .radius = 90,
                            .growIn = 0.25f});
}

Ref<CoverElement> AddCover(const ButtonView& button) {
  Node& back = AddImage(*button.face, "back", place::Fill(), Picture("perks/cards/cover"))->node();
  Node& rays = AddImage(back, "rays", place::Centre({340, 340}, kDisc), Picture("perks/effects/rays"))->node();
  // Children of the button's face and not of `back`, so the spin does not carry them round, while
  // the rays, the question mark and the caption turn with it.
  const Refs<ParticleSystem> omens{AddOmens(*button.face, "perks/effects/star", 56),
                                   AddOmens(*button.face, "perks/effects/skull", 60)};
  const auto question =
      AddImage(back, "question", place::Centre(Vec2(kIconSize), kDisc), Picture("perks/cards/question"));
  rays.Add<PerkQuestionParticles>(question->node());
  AddCaption(back, "Feeling lucky?");
  // Sits on the button's root, so switching off the cover's node takes the picture, the particles
  // and the tap target away together.
  return button.root->Add<CoverElement>(
      {.trigger = button.root->Get<PointerTarget>(), .t_object = back, .particles = omens});
}

Node& BuildGlass(Node& parent) {
  Node& glass = AddImage(parent, "glass", place::Centre(Vec2(kGlassSize)), Picture("perks/cards/glass"))->node();
  Sparkle(glass, kGlintRadius);
  glass.Add<MagnifyGlassVisualEffect>();
  return glass;
}

}  // namespace

PerkCard BuildPerkCard(Node& parent, int position, Vec2 offset) {
  Node& root = AddRect(parent, "card", place::Centre(kPerkCardSize, offset));
  const ButtonView button = BareButton(root, fmt::format("perk_card_{}", position), place::Fill());
  Node& glow = Glow(*button.face, place::Centre({1100, 1100}))->node();
  // Stays hidden until `ShowChosen`; `Fill` hides it again.
  glow.SetActive(false);
  // Lies inside the card's own button, which is why a card has two tap targets.
  const ButtonView coverButton = BareButton(*button.face, "perk_cover", place::Fill());
  const auto cover = AddCover(coverButton);

  // Added after the cover, so that the face lies on top of it. Window and face are both as large
  // as the card and centred, so at rest the face fills it.
  Node& window = AddRect(*button.face, "window", place::Centre(kPerkCardSize));
  const auto lens = window.Add<Mask>();
  // `SetCardState` turns the mask off outside a peek, so the rounding shapes just the lens.
  lens->cornerRadius = kPerkCardSize.y;
  Node& face = AddRect(window, "inner", place::Centre(kPerkCardSize));
  // The background goes in first, because the icon, the value, the caption and the rarity have to
  // lie over it.
  AddBackground(face, "");
  const auto icon = AddImage(face, "icon", place::Centre(Vec2(kIconSize), kDisc), {});
  AddValue(face, place::Centre({316, 110}, {0, 2}), 84);
  const auto caption = AddCaption(face, "");
  AddRarity(face, {170, 80}, {0, 0}, type::kSmall);

  // Must be on the same node as `Element_Item_Perk`, which looks the effect up on its own node.
  // The glass is passed as a function that builds it, and the limits are the heights of the disc
  // and the label, 140 and -176.
  root.Add<InspectVisualEffect>(
      {.glass = BuildGlass, .maskObject = RectOf(window), .top = kDisc.y, .bottom = kLabel.y});
  // The box view is put on `face`, since it searches at and below its own node for the providers
  // added above.
  const auto card = root.Add<Element_Item_Perk>({.box = face.Add<PerkBoxView>(icon),
                                                 .description = caption,
                                                 .maskObject = lens,
                                                 .inter = face,
                                                 .cover = cover,
                                                 .vfx_choose = glow,
                                                 .canvasGroup = root.Add<CanvasGroup>(),
                                                 .trigger = button.root->Get<PointerTarget>()});
  return {card, button, coverButton};
}

// The small version for a list row: the same providers with the "box_" pictures, but no caption,
// cover, button or lens. The caller still has to give the returned view a perk.
Ref<PerkBoxView> BuildPerkBox(Node& parent, const Place& where) {
  Node& box = AddRect(parent, "perk_box", where);
  AddBackground(box, "box_");
  const auto icon = AddImage(box, "icon", place::Centre({136, 136}, {0, 10}), {});
  AddValue(box, place::Inside(anchor::kBottomRight, {180, 72}, {4, 6}), type::kBody);
  AddRarity(box, {110, 54}, {0, -4}, type::kTiny);
  return box.Add<PerkBoxView>(icon);
}

}  // namespace game
