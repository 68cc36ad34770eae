/*
 * Builds the node trees of the progression bar and the claim dialog, and hands their nodes as
 * Parts to the components that animate them. BuildChest serves both: the bar shows the chest
 * scaled down as a picture, while the dialog's chest source gives it a clip player. The dialog's
 * three sources come from BuildSource, which takes the function that adds the matching view. What
 * is to be revealed later is built inactive, so a new bar or dialog starts with those parts
 * hidden.
 */
#include "economy/progression/chest_reward_view.hpp"
#include "economy/progression/claim_progression_reward_dialog.hpp"
#include "economy/progression/progression_reward_bar_view.hpp"
#include "economy/progression/progression_reward_source.hpp"
#include "economy/progression/progression_rewards_model.hpp"
#include "economy/reward_clips.hpp"
#include "engine/motion/particle_system.hpp"
#include "meta/locations/location_reward_view.hpp"
#include "perks/backpack/backpack_reward_view.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using theme::Tone;

constexpr Vec2 kBarSize{820, 104};
constexpr float kMedalSize = 230;
constexpr Vec2 kItemSize{250, 300};
// Shared by the glow and the medal, so that the two stay centred on each other.
constexpr Vec2 kRewardAt{400, -20};
constexpr Vec2 kChestAt{0, -170};

// The nodes are named for the chest's clips.
Node& BuildChest(Node& parent, const Place& place) {
  Node& chest = AddRect(parent, "chest", place);
  // With the pivot at the bottom, scaling or turning the body works from the foot of the chest and
  // not from its middle.
  Node& body = AddRect(chest, "body", place::Centre({600, 520}).Pivot(anchor::kBottom));
  const Place behind = place::Centre({600, 360}, {0, 214}).Pivot(anchor::kBottom);
  // Inactive while the closed lid below is active, so the chest starts out shut.
  AddImage(body, "open_lid", behind, Picture("rewards/chest_open"))->node().SetActive(false);
  AddImage(body, "base", place::Centre({600, 320}, {0, -100}), Picture("rewards/chest_base"));
  AddImage(body, "lid", place::Centre({600, 250}, {0, 150}), Picture("rewards/chest_lid"));
  return chest;
}

Node& BuildChestItem(Node& parent) {
  Node& item = theme::Slab(parent, place::Centre(kItemSize), Tone::Blue)->node();
  Refs<Node> icons;
  // The order has to be that of ChestContent, coins first, because SetIcon takes an index. The
  // icons all lie at the same place in the item, so they start hidden and one is shown for each
  // reward.
  for (const char* picture : {"ui/coin", "perks/icons/undo", "perks/icons/shuffle", "perks/icons/move"}) {
    icons.emplace_back(theme::Icon(item, picture, place::Centre({160, 160}, {0, 50}))->node());
    icons.back()->SetActive(false);
  }
  // Empty here, since the text comes with the icon in SetIcon.
  const auto amount =
      theme::Heading(item, "", {.size = theme::type::kHeading, .place = place::BottomBand(100, 24, 12)});
  item.Add<RewardView>({.icons = icons, .text = amount});
  return item;
}

void BuildChestRewardView(Node& source) {
  Node& sparkles = theme::Sparkle(source, 480)->node();
  sparkles.SetActive(false);
  Node& chest = BuildChest(source, place::Centre({600, 520}, kChestAt));
  // Has no size of its own: it is a point 120 above the middle of the chest from which the
  // sparkles, confetti and coins come. As a child of the chest it moves along with it.
  Node& burst = AddRect(chest, "burst", place::Centre({0, 0}, {0, 120}));
  theme::SparkleBurst(burst, 520);
  theme::Confetti(burst);
  burst.Add<ParticleSystem>({.pictures = {Picture("ui/coin")},
                             .burst = 16,
                             .lifetime = {0.9f, 1.3f},
                             .speed = {900, 1600},
                             .size = {60, 96},
                             .spin = {-300, 300},
                             .spread = 38,
                             .gravity = {0, -3000, 0}});
  // Switched off once all its effects are in place, so that none of them shows before the chest
  // opens. The view gets no reference to this node, so its name matters like those of the lids.
  burst.SetActive(false);
  source.Add<ChestRewardView>({.graphicObject = chest,
                               .graphicObjectAnimation = chest.Add<ClipPlayer>(LoadClips("chest")),
                               .rewardParticles = sparkles,
                               .item = BuildChestItem});
}

// Makes one source of the claim dialog. The view has to go on this same node, because both the
// dialog and ProgressionRewardSource look for it there.
Node& BuildSource(Node& dialog, std::string name, const std::function<void(Node&)>& buildView) {
  Node& source = AddRect(dialog, std::move(name), place::Centre({1000, 1000}, {0, 60}));
  // Switched off before any component is added: ProgressionRewardSource looks up its view in
  // OnCreate, and the view comes only with buildView. The dialog activates the source that it
  // needs.
  source.SetActive(false);
  source.Add<ProgressionRewardSource>();
  buildView(source);
  return source;
}

}  // namespace

Ref<ProgressionRewardBarView> BuildProgressionBar(Node& parent, Vec2 position) {
  Node& root = AddRect(parent, "progression_bar", place::Centre({1000, 260}, position));
  root.SetActive(false);
  theme::Glow(root, place::Centre({420, 420}, kRewardAt));
  const auto bar = theme::Bar(root, place::Centre(kBarSize, {-70, -20}), Tone::Green);
  // The bar view takes this size as that of a full bar and scales its width by the fill, so 820
  // becomes 205 at a quarter. The left pivot keeps the left end still while the width changes.
  Node& edge = AddRect(*bar.root, "edge", place::Inside(anchor::kLeft, kBarSize).Pivot(anchor::kLeft));
  // The tip sits on the right end of the edge, so the sparkle travels with the fill without being
  // moved itself.
  theme::Sparkle(AddRect(edge, "tip", place::On(anchor::kRight, {0, 0})), 110);
  // The captions share one place on the bar; SetProgressionReward shows the one for the current
  // reward and hides the others.
  const auto caption = [&root](std::string text) -> Node& {
    return theme::Heading(root, std::move(text),
                          {.size = theme::type::kHeading, .place = place::Centre({700, 100}, {-110, 96})})
        ->node();
  };

  Node& icon = AddRect(root, "reward", place::Centre(Vec2(kMedalSize), kRewardAt));
  // The negative inset lets the white box stand out by 7 on each side, 244 against 230, which
  // leaves a rim around the violet one.
  theme::RoundBox(icon, place::Fill(Insets::All(-7)), kWhite, kMedalSize);
  theme::RoundBox(icon, place::Fill(), theme::kViolet, kMedalSize)->bottomColor = theme::kDeepViolet;
  // The floating clip plays on this inner node, while the bar view pops and punches the icon
  // around it, so the two motions add up and do not overwrite each other.
  Node& picture = AddRect(icon, "picture");
  PlayRewardClip(picture, "float");
  Node& chest = BuildChest(picture, place::Centre({600, 520}));
  // Brings the width of 600 down to 174, close to the 180 of the key and backpack pictures.
  chest.SetLocalScale(0.29f);
  return root.Add<ProgressionRewardBarView>({
      .canvasGroup = root.Add<CanvasGroup>(),
      .progressionRewardBarFiller = bar.fill,
      .progressionRewardBarFillerEdge = edge,
      .barText = bar.label,
      .progressionRewardBarIcon = icon,
      .progressionRewardSource_Key = {theme::Icon(picture, "rewards/key", 180)->node(), caption("Unlock a location")},
      .progressionRewardSource_Backpack = {theme::Icon(picture, "perks/backpack/closed", 180)->node(),
                                           caption("Unlock the backpack")},
      .progressionRewardSource_Chest = {chest, caption("Open a treasure chest")},
  });
}

Node& BuildClaimProgressionRewardDialog(Node& parent) {
  Node& root = AddCanvas(parent, "claim_reward", order::kDialogs);
  Node& overlay = AddRect(root, "overlay");
  theme::Backdrop(overlay, theme::kNight, theme::kDeepViolet);
  Node& glow = AddRect(root, "glow");
  theme::Glow(glow, place::Centre({1600, 1600}, {0, 20}), theme::kGold);

  Node& title = AddRect(root, "title", place::Centre({1000, 200}, {0, 820}));
  // The title stays empty until Init sets it from the reward's type.
  const auto titleText = theme::Ribbon(title, "", Tone::Gold, place::Fill());
  title.SetActive(false);
  Node& slots = AddRow(root, "slots", place::Centre({kCanvasWidth, kItemSize.y}, {0, 490}), {.spacing = 30});
  // One slot for each entry of ChestContent, the most that a chest can fill. Four slots of 250
  // with gaps of 30 take up 1090. SetSlotsForRewards turns off those left over.
  for (std::size_t i = 0; i < ChestContent().size(); ++i) AddRect(slots, "slot", place::Centre(kItemSize));
  const auto claim = theme::TextButton(root, "Claim", {.place = place::Centre({600, 200}, {0, -720})});
  claim.root->SetActive(false);

  // The overlay and the glow get a CanvasGroup each, because the dialog fades them at different
  // times.
  const auto dialog = root.Add<ClaimProgressionRewardDialog>({
      .overlay = overlay.Add<CanvasGroup>(),
      .overlayGlow = glow.Add<CanvasGroup>(),
      .title = title,
      .claimRewardTextUpper = titleText,
      .rewardsContainer = slots,
      .btnClaim = claim.root,
      .keyRewardSource = BuildSource(root, "key_source", BuildLocationRewardView),
      .backpackRewardSource = BuildSource(root, "backpack_source", BuildBackpackRewardView),
      .chestRewardSource = BuildSource(root, "chest_source", BuildChestRewardView),
  });
  // Can be wired up directly, since Claim itself ignores a press outside WaitingForInput.
  claim.OnPress(dialog, &ClaimProgressionRewardDialog::Claim);
  return root;
}

}  // namespace game
