/*
 * Builds the node trees of the three VIP dialogs and the lists inside them. Each dialog starts
 * from a shared frame, gets its changing texts empty, then the component that will drive it, and
 * last the button connections to that component. The two list functions run later, from the
 * dialogs' Init, when the rewards are known. They clear their holder first, so the same dialog can
 * be filled again.
 */
#include "monetisation/vip/vip_layout.hpp"

#include <fmt/format.h>

#include "core/logger.hpp"
#include "economy/wallet/resource_type.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "monetisation/layout_parts.hpp"
#include "monetisation/layouts.hpp"
#include "monetisation/vip/vip_dialogs.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/buttons/button_motion.hpp"
#include "ui/effects/text_effects.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

using namespace theme;

constexpr char CountValueColorHex[] = "#FFD301";

// The row height and gap also set the height of the whole list in BuildVIPBenefits, so a change
// here resizes the dialog's body.
constexpr float kBenefitHeight = 160;
constexpr float kBenefitGap = 20;

struct BenefitLook {
  Picture icon;
  std::string description;
  // With one, the row has an info button.
  TooltipType tooltip = TooltipType::NONE;
};

// Gives the icon and wording for a resource's row. Star, or a value without a case, is logged and
// gives nothing, and the caller then leaves the row out. With no default case, compilers can warn
// when a new resource is not handled.
std::optional<BenefitLook> LookOf(ResourceType resource) {
  switch (resource) {
    case ResourceType::Coin:
      return BenefitLook{PictureOf(resource), "coins daily"};
    case ResourceType::Gem:
      return BenefitLook{PictureOf(resource), "gems daily"};
    case ResourceType::Heart:
      return BenefitLook{PictureOf(resource), "hearts daily"};
    case ResourceType::SpyGlass:
      return BenefitLook{PictureOf(resource), "spyglasses daily", TooltipType::VIP_MAGNIFYING_GLASS};
    case ResourceType::Star:
      break;
  }
  Logger::Error(fmt::format("Can't find resource info for resource {}", EnumName(resource)));
  return std::nullopt;
}

void BuildBenefit(Node& rows, const BenefitLook& look, int count) {
  Node& row = RoundBox(rows, place::Wide(kBenefitHeight), kViolet, 40)->node();
  // The icon takes up the first 28 + 124 = 152 units, and the text's left margin of 180 clears it.
  // The right margin of 140 is kept in rows without an info button too, so the texts line up.
  AddImage(row, "icon", place::Inside(anchor::kLeft, {124, 124}, {28, 0}), look.icon);
  Heading(row, fmt::format("<color={}>{}</color> {}", CountValueColorHex, count, look.description),
          {.size = type::kBody, .place = place::Fill({.left = 180, .right = 140}), .align = Align::Start});
  if (look.tooltip == TooltipType::NONE) return;

  // Each tooltip other than VIP_PERKS gets the spyglass name, so a further kind of tooltip needs a
  // name of its own here.
  const ButtonView info = BareButton(row, look.tooltip == TooltipType::VIP_PERKS ? "perks_info" : "spyglass_info",
                                     place::Inside(anchor::kRight, kIconButtonSize, {8, 0}));
  Icon(RoundBox(*info.face, place::Centre({96, 96}), kDeepViolet)->node(), "ui/info", 68);
  // Captures the tooltip by value, because look may be a temporary that is gone long before the
  // press.
  info.OnPress([tooltip = look.tooltip, at = info.root] { TooltipManager::TryStart(tooltip, at); });
}

// The gold, dimmed frame that all three dialogs share, with its entrance animation. With
// closeButton false the caller has to offer another way out.
DialogView VIPFrame(Node& parent, std::string name, std::string title, bool closeButton = true) {
  DialogView dialog = Dialog(parent, {.name = std::move(name),
                                      .title = std::move(title),
                                      .tone = Tone::Gold,
                                      .closeButton = closeButton,
                                      .dim = true});
  CommonAnimations::PopIn(*dialog.frame);
  return dialog;
}

}  // namespace

void BuildVIPBenefits(Node& holder, const std::vector<VIPSettingsResourceReward>& rewards, int vipPerksCount) {
  holder.DestroyChildren();
  // The extra one is the perks row added at the end. Two rewards make three rows, which fit in 3 *
  // 160 + 2 * 20 = 520; three make four, which scroll in a window of 3.5 * 160 + 2 * 20 = 600.
  const bool scrolls = std::ssize(rewards) + 1 >= VIPDialog::MinRewardsCountToEnableScrollRect;
  // Half a row more shows that there is something to scroll to.
  RectOf(holder).SetHeight((scrolls ? 3.5f : 3) * kBenefitHeight + 2 * kBenefitGap);
  // Either branch yields the node that takes the rows, so the code below need not know whether the
  // list scrolls.
  Node& rows = scrolls ? ScrollList(holder, "list", place::Fill(), kBenefitGap)->content().node()
                       : AddColumn(holder, "items", place::Fill(), {.spacing = kBenefitGap});
  for (const auto& reward : rewards) {
    // A reward without a look gets no row, though it was counted when choosing whether to scroll.
    if (const auto look = LookOf(reward.resourceType)) BuildBenefit(rows, *look, reward.count);
  }
  // Added whatever the rewards are, so even an empty list shows one benefit.
  BuildBenefit(rows, {Picture("shop/perks"), "exclusive perks", TooltipType::VIP_PERKS}, vipPerksCount);
}

void BuildClaimedRewards(Node& holder, const std::vector<VIPSettingsResourceReward>& rewards) {
  constexpr float kFirstPop = 0.25f;
  holder.DestroyChildren();
  // Only the rewards count here, as no extra card is added after them.
  Node& cards = std::ssize(rewards) >= VIPClaimRewardsDialog::MinRewardsCountToEnableScrollRect
                    ? ScrollingRow(holder, kGap)
                    : AddRow(holder, "items", place::Fill(), {.spacing = kGap});
  // Each card waits one stagger longer than the one before: the first pops at 0.25 seconds, the
  // second at 0.25 plus kStagger.
  float delay = kFirstPop;
  for (const auto& reward : rewards) {
    Node& card = Well(cards, place::Tall(360));
    AddImage(card, "icon", place::Inside(anchor::kTop, {200, 200}, {0, 30}), PictureOf(reward.resourceType));
    Heading(card, fmt::format("+{}", reward.count), {.size = type::kTitle, .place = place::BottomBand(110, 20, 16)});
    CommonAnimations::PopIn(card, delay);
    delay += UIAnimationSettings::kStagger;
  }
}

Node& BuildVIPDialog(Node& parent) {
  const DialogView dialog = VIPFrame(parent, "vip_dialog", "VIP");
  BuildShowpiece(*dialog.body, "ui/crown", 280);
  const auto top = Heading(*dialog.body, "");
  // Starts with no height; BuildVIPBenefits sets it once the number of rows is known.
  Node& rewards = AddRect(*dialog.body, "rewards", place::Wide(0));
  const auto bottom = Label(*dialog.body, "");
  const ButtonView get = TextButton(*dialog.footer, "Get VIP", {.name = "get_vip"});

  get.root->Add<Button_Pulse>();
  // Added after the nodes it refers to and before the buttons are connected, since OnPress needs
  // the component as its target.
  const auto offer = dialog.root->Add<VIPDialog>(
      {.topLabel = top, .bottomLabel = bottom, .rewards = rewards, .getVipButton = get.root});
  get.OnPress(offer, &VIPDialog::GetVip);
  dialog.close.root->name = "vip_close";
  dialog.close.OnPress(offer, &VIPDialog::Close);
  return *dialog.root;
}

Node& BuildVIPPurchaseConfirmationDialog(Node& parent) {
  const DialogView dialog = VIPFrame(parent, "vip_confirmation", "VIP membership");
  const auto question = Paragraph(*dialog.body, "");
  Node& summary = RoundBox(*dialog.body, place::Wide(240), kViolet, 40)->node();
  Icon(summary, "ui/crown", place::Inside(anchor::kLeft, {190, 190}, {70, 0}));
  const auto price =
      Heading(summary, "", {.size = type::kTitle, .place = place::Centre({560, 110}, {120, 42}), .color = kYellow});
  const auto duration = Heading(summary, "", {.size = type::kBody, .place = place::Centre({560, 80}, {120, -54})});
  const auto description = Paragraph(*dialog.body, "", type::kTiny);
  // Built in every case; Init decides whether it is shown.
  const ButtonView terms = TextButton(
      *dialog.body, "Privacy policy",
      {.name = "vip_terms", .tone = Tone::Blue, .place = place::Centre({500, 150}), .textSize = type::kBody});
  const ButtonView purchase = TextButton(*dialog.footer, "Subscribe", {.name = "vip_purchase"});

  // The processing node hangs from the root and not from the body, so it is not part of the body's
  // column. The component toggles it while the model waits for the store.
  const auto confirmation =
      dialog.root->Add<VIPPurchaseConfirmationDialog>({.question = question,
                                                       .price = price,
                                                       .duration = duration,
                                                       .description = description,
                                                       .purchaseButton = purchase.root,
                                                       .termsButton = terms.root,
                                                       .processing = BuildProcessing(*dialog.root)});
  purchase.OnPress(confirmation, &VIPPurchaseConfirmationDialog::Purchase);
  terms.OnPress(confirmation, &VIPPurchaseConfirmationDialog::ShowTerms);
  dialog.close.root->name = "vip_close";
  dialog.close.OnPress(confirmation, &VIPPurchaseConfirmationDialog::Close);
  return *dialog.root;
}

Node& BuildVIPClaimRewardsDialog(Node& parent) {
  // Without a close button, Claim is the one button built here. The rewards are already paid by
  // then, so pressing it only closes the dialog.
  const DialogView dialog = VIPFrame(parent, "vip_rewards", "VIP rewards", false);
  BuildShowpiece(*dialog.body, "ui/crown", 280);
  // The height of 370 has to hold the cards, which BuildClaimedRewards makes 360 tall; change the
  // two together.
  Node& rewards = AddRect(*dialog.body, "rewards", place::Wide(370));
  Node& banner = AddRect(*dialog.body, "days_left", place::Wide(110));
  BuildLightUp(banner, {860, 170});
  const auto daysLeft = Heading(banner, "");
  const ButtonView claim = TextButton(*dialog.footer, "Claim", {.name = "vip_claim"});

  claim.OnPress(dialog.root->Add<VIPClaimRewardsDialog>({.daysLeft = daysLeft, .rewards = rewards}),
                &VIPClaimRewardsDialog::Claim);
  return *dialog.root;
}

}  // namespace game
