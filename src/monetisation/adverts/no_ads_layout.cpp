/*
 * Builds the node tree of the no-ads offer and hands the parts that move or change to a
 * NoAdsDialog component. The tree's nesting matters, because the dialog scales and switches some
 * of these nodes on their own.
 */
#include "engine/motion/particle_system.hpp"
#include "monetisation/adverts/no_ads_model.hpp"
#include "monetisation/layout_parts.hpp"
#include "monetisation/layouts.hpp"

namespace game {

using namespace theme;

// Not a theme dialog, since its ribbon comes up ahead of its sheet.
Node& BuildNoAdsDialog(Node& parent) {
  constexpr Vec2 kSheet{1060, 1180};
  Node& root = AddRect(parent, "no_ads_dialog");
  TouchBlocker(root);
  // A child of the root beside the frame, so the dialog can keep it off while the ribbon appears.
  Node& dimming = BuildDimming(root);
  Node& frame = AddRect(root, "frame", place::Centre(kSheet));

  Node& sheet = Sheet(frame, place::Fill());
  Node& emblem = AddRect(sheet, "emblem", place::Inside(anchor::kTop, {420, 420}, {0, 170}));
  Glow(emblem, place::Centre({700, 700}), kGold);
  Icon(emblem, "shop/no_ads", place::Fill());
  // Sits under the emblem and so under the sheet: it cannot show while the sheet is inactive.
  Node& particles = Sparkle(emblem, 280, kYellow)->node();
  Label(sheet, "Play without interruptions", {.size = type::kHeading, .place = place::BottomBand(90, 450, 70)});
  Label(sheet, "One purchase removes the ads\nbetween levels for good.",
        {.place = place::BottomBand(140, 300, 70), .color = kSoftInk});
  const ButtonView buy =
      TextButton(sheet, "", {.name = "no_ads_buy", .place = place::Inside(anchor::kBottom, kButtonSize, {0, 90})});

  // Belongs to the frame, not the sheet. The sheet is inactive at first and then grows from zero,
  // and as its child the ribbon could not appear before it. The close button hangs on the frame
  // for its own pop too.
  Node& header = AddRect(frame, "header", place::On(anchor::kTop, {700, 190}));
  Ribbon(header, "No ads", Tone::Blue, place::Fill());
  const ButtonView close = CloseButton(frame, place::On(anchor::kTopRight, kIconButtonSize, {-30, -40}));
  close.root->name = "no_ads_close";

  // The parts are bound by name here, and the names must stay in the order in which the struct
  // declares them. The processing view is a child of the root, so neither the sheet's scale nor
  // its active state affects it.
  const auto dialog = root.Add<NoAdsDialog>({.price = buy.label,
                                             .processing = BuildProcessing(root),
                                             .dimming = dimming,
                                             .animationRoot = sheet,
                                             .header = header,
                                             .buyButton = buy.root,
                                             .closeButton = close.root,
                                             .particles = particles});
  buy.OnPress(dialog, &NoAdsDialog::Buy);
  close.OnPress(dialog, &NoAdsDialog::Close);
  return root;
}

}  // namespace game
