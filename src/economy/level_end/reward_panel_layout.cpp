/*
 * Builds the node tree of the level-complete panel in code and wires its parts together.
 * BuildRewardPanel adds the parts under one hidden root, from back to front, and gathers the
 * references that the other builders return. It hands them to EndLevelSequence, which presents
 * them. The footer, the fliers and the sequence share one set of screen points, and the fliers'
 * table refers to the same receivers as the counters and the footer, so an arriving flier reaches
 * the number on screen.
 */
#include "audio/the.hpp"
#include "economy/level_end/backpack_fliers.hpp"
#include "economy/level_end/end_level_footer.hpp"
#include "economy/level_end/end_level_sequence.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "economy/level_end/puzzle_end_buttons_handler.hpp"
#include "economy/level_end/receiver.hpp"
#include "economy/progression/progression_reward_bar_view.hpp"
#include "economy/reward_clips.hpp"
#include "engine/motion/particle_system.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "ui/effects/floating_ui_object.hpp"
#include "ui/effects/text_effects.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using theme::Tone;

// Heights from the middle of the screen.
constexpr float kTitleY = 890;
// Height of the upper points, which FlierTable assigns to the coin, heart and gem counters.
constexpr float kDockY = 660;
constexpr float kBannerY = 400;
constexpr float kFliersY = 130;
constexpr float kRibbonY = 10;
constexpr float kBarY = -250;
// Shared by the tap prompt and the lower middle points, so a change moves both.
constexpr float kCountingY = -340;
constexpr float kButtonsY = -660;

constexpr Vec2 kFooterPartSize{200, 200};
// From the bottom edge, unlike the heights above. The footer's row and its points both use it and
// so stay level.
constexpr float kFooterPartY = 150;

// Returns the same node, so that a part can be hidden within the expression that goes on using it.
Node& Hidden(Node& node) {
  node.SetActive(false);
  return node;
}

// The points are empty nodes that only mark tagged places.
Ref<ScreenPoints> BuildPoints(Node& panel) {
  using enum PointTag;
  Node& holder = AddRect(panel, "points");
  const auto points = holder.Add<ScreenPoints>();
  // Adds one row of points at a common height, with each x measured from the anchor.
  const auto row = [&](Vec2 from, float y, std::initializer_list<std::pair<PointTag, float>> columns) {
    for (const auto& [tag, x] : columns) {
      points->points.push_back({AddRect(holder, "point", place::On(from, {0, 0}, {x, y})), tag});
    }
  };
  row(anchor::kCentre, kDockY, {{UPPER_CENTER_LEFT, -385}, {UPPER_CENTER, 15}, {UPPER_CENTER_RIGHT, 415}});
  row(anchor::kCentre, kFliersY,
      {{MIDDLE_LEFT, -370},
       {MIDDLE_CENTER_LEFT, -210},
       {MIDDLE_CENTER, 0},
       {MIDDLE_CENTER_RIGHT, 210},
       {MIDDLE_RIGHT, 370}});
  row(anchor::kCentre, kCountingY,
      {{MIDDLE_LOWER_CENTER_LEFT, -245}, {MIDDLE_LOWER_CENTER, 0}, {MIDDLE_LOWER_CENTER_RIGHT, 275}});
  // Tied to the bottom edge like the footer itself, so both keep together whatever the screen's
  // height.
  row(anchor::kBottom, kFooterPartY,
      {{LOWER_LEFT, -440}, {LOWER_CENTER, -30}, {LOWER_CENTER_RIGHT, 210}, {LOWER_RIGHT, 450}});
  return points;
}

Node& BuildBanner(Node& panel) {
  Node& banner = AddRect(panel, "banner", place::Centre({600, 600}, {0, kBannerY}));
  // Added first, so that it lies behind the stars and the trophy.
  Node& halo = AddRect(banner, "halo");
  theme::Glow(halo, place::Centre({1250, 1250}), theme::kYellow);
  theme::Sparkle(halo, 460);
  // The stars mirror each other: side -1 gives x = -370 with a turn of 16, side 1 gives x = 370
  // with a turn of -16.
  for (const float side : {-1.0f, 1.0f}) {
    Node& star = AddImage(banner, side < 0 ? "star_left" : "star_right", place::Centre({250, 250}, {side * 370, -60}),
                          Picture("rewards/star"))
                     ->node();
    star.SetLocalEuler({0, 0, -side * 16});
  }
  // The float clip plays on the icon, one level below this rect, which keeps its own place in the
  // banner.
  Node& trophy = AddRect(banner, "trophy", place::Fill().Pivot({0.5f, 0.2f}));
  PlayRewardClip(theme::Icon(trophy, "rewards/trophy", 560)->node(), "float");
  PlayRewardClip(banner, "banner_in");
  return Hidden(banner);
}

// Returns the text so that the words can change later; the title ribbon starts empty and relies on
// that, while the victory ribbon ignores it.
Ref<Text> BuildRibbon(Node& holder, std::string words, float textSize) {
  AddImage(holder, "band", place::Fill(), Picture("rewards/ribbon"));
  const auto text =
      theme::Heading(holder, std::move(words), {.size = textSize, .place = place::Centre({820, 170}, {0, 36})});
  text->node().name = "words";
  return text;
}

// Gives the counter no offset, so all the counters start out hidden on top of one another in the
// panel's middle. The prefix is not written here: the Receiver puts it before every text it sets.
Ref<Receiver> BuildCounter(Node& panel, std::string name, std::string_view icon, std::string prefix, Color sparks,
                           SoundEffect& arrival) {
  Node& counter = AddRect(panel, std::move(name), place::Centre({310, 130}));
  // Stays off until Receiver::Sparkle switches it on. Built before the boxes, so the burst comes
  // out from behind them.
  Node& particles = Hidden(theme::SparkleBurst(counter, 330, sparks)->node());
  // Reaches 7 units beyond the dark box on every side, and its last argument is larger by the same
  // 7 (72 against 65), which leaves an even violet rim.
  theme::RoundBox(counter, place::Fill(Insets::All(-7)), theme::kViolet, 72);
  theme::RoundBox(counter, place::Fill(), theme::kNight, 65);
  theme::Icon(counter, icon, place::On(anchor::kLeft, {160, 160}, {46, 0}));
  return Hidden(counter).Add<Receiver>({
      .text =
          theme::Heading(counter, "", {.size = theme::type::kTitle, .place = place::Fill({.left = 124, .right = 22})}),
      .prefix = std::move(prefix),
      .particlesObject = particles,
      .soundEffect = &arrival,
      .particleSoundEffect = &The::Sounds().winScreenItemSecondCountLayer,
  });
}

EndLevelCounters BuildCounters(Node& panel) {
  Sounds& sounds = The::Sounds();
  // Built ahead of the other counters because its label is added to its node.
  const auto bonus = BuildCounter(panel, "bonus_coins", "ui/coin", "+", theme::kYellow, sounds.winScreenCoinCount);
  theme::Heading(
      bonus->node(), "Master bonus",
      {.size = theme::type::kSmall, .place = place::On(anchor::kBottom, {330, 60}, {0, -44}), .color = theme::kYellow});
  return {
      .object_coins = BuildCounter(panel, "won_coins", "ui/coin", "+", theme::kYellow, sounds.winScreenCoinCount),
      .object_coins_extra = bonus,
      .object_gems = BuildCounter(panel, "won_gems", "ui/gem", "+", kWhite, sounds.winScreenGemSecondCount),
      .object_heart = BuildCounter(panel, "won_hearts", "ui/heart", "", theme::kRed, sounds.winScreenHeartCount),
  };
}

// The badge's count serves as the receiver's text. No second sound is given, and
// Receiver::Feedback skips a null one, so an arrival plays just the pop.
Ref<Receiver> BuildFooterBooster(Node& row, const std::string& booster) {
  Node& part = theme::Slab(row, place::Centre(kFooterPartSize), Tone::Blue)->node();
  part.name = "footer_" + booster;
  theme::Icon(part, "perks/icons/" + booster, place::Centre({140, 140}, {0, 9}));
  return part.Add<Receiver>({
      .text = theme::Badge(part, "").count,
      .particlesObject = Hidden(theme::SparkleBurst(part, 200)->node()),
      .soundEffect = &The::Sounds().winScreenItemPop,
  });
}

// The booster entries are returned beside the view because FlierTable needs them as well.
struct Footer {
  Ref<EndLevelFooter> view;
  std::vector<CapsuleFlierPoints> boosters;
};

// The boosters stand in the same order as on the bar in play.
Footer BuildFooter(Node& panel, Ref<ScreenPoints> points) {
  Node& footer = AddRect(panel, "footer");
  theme::FooterBar(footer, Panel_boosters::kHeight);
  Node& row =
      AddRow(footer, "parts", place::On(anchor::kBottom, {kCanvasWidth, 200}, {0, kFooterPartY}), {.spacing = 50});
  // The first child of the row, so the backpack stands ahead of the boosters.
  Node& backpack = AddRect(row, "footer_backpack", place::Centre(kFooterPartSize));
  theme::Slab(backpack, place::Fill(), Tone::Gold);
  // The low pivot makes any scaling or turning start near the bag's foot.
  Node& bag =
      theme::Icon(backpack, "perks/backpack/closed", place::Centre({160, 160}, {0, 12}).Pivot({0.5f, 0.1f}))->node();
  // Each call adds its part to the row, and a braced list is evaluated from left to right, so the
  // order here is also the order on screen.
  const std::vector<CapsuleFlierPoints> boosters{
      {PointTag::LOWER_CENTER, PERKS::PERK_BOOSTER_UNDO, BuildFooterBooster(row, "undo")},
      {PointTag::LOWER_CENTER_RIGHT, PERKS::PERK_BOOSTER_SHUFFLE, BuildFooterBooster(row, "shuffle")},
      {PointTag::LOWER_RIGHT, PERKS::PERK_BOOSTER_ERASE, BuildFooterBooster(row, "move")},
  };
  const auto view = Hidden(footer).Add<EndLevelFooter>({
      .screenPoints = points,
      .group = footer.Add<CanvasGroup>(),
      .footer_backpack = backpack,
      .backpack_animation = PlayRewardClip(bag),
      .boosters = boosters,
  });
  return {view, boosters};
}

// Lists where each perk's flier goes and which receiver it reaches. The multipliers name only
// their perk and leave the point and the receiver at their defaults, since they have no counter of
// their own: they raise the coin and gem amounts instead.
std::vector<CapsuleFlierPoints> FlierTable(const Footer& footer, const EndLevelCounters& counters) {
  std::vector<CapsuleFlierPoints> table = footer.boosters;
  table.insert(table.end(), {
                                {PointTag::UPPER_CENTER_LEFT, PERKS::PERK_COINS, counters.object_coins},
                                {PointTag::UPPER_CENTER, PERKS::PERK_LIFE, counters.object_heart},
                                {PointTag::UPPER_CENTER_RIGHT, PERKS::PERK_GEMS, counters.object_gems},
                                {._perk = PERKS::PERK_REWARDS_MULTIPLY},
                                {._perk = PERKS::PERK_REWARDS_MULTIPLY_GEMS},
                                {._perk = PERKS::PERK_REWARDS_MULTIPLY_COINS},
                            });
  return table;
}

// Passed to BackpackFliers as a function, so fliers are made on demand and not with the panel.
Node& BuildFlier(Node& parent) {
  Node& flier = BuildFloatingUIObject(parent, 320)->node();
  // Moved to the front of the child list, so that the glow is drawn behind what the flier already
  // holds.
  theme::Glow(flier, place::Centre({600, 600}), theme::kYellow)->node().MoveToFirst();
  return flier;
}

// The CanvasGroup lets the whole prompt fade as one, apart from the float clip on its words.
Ref<CanvasGroup> BuildTapPrompt(Node& panel) {
  Node& prompt = AddRect(panel, "tap_to_claim", place::Centre({900, 140}, {0, kCountingY}));
  PlayRewardClip(theme::Heading(prompt, "Tap to claim", {.size = theme::type::kTitle})->node(), "float");
  return Hidden(prompt).Add<CanvasGroup>();
}

Node& BuildConfetti(Node& panel) {
  Node& confetti = AddRect(panel, "confetti");
  // Two mirrored cannons: x = -540 turned by -18, and x = 540 turned by 18.
  for (const float side : {-1.0f, 1.0f}) {
    Node& cannon = AddRect(confetti, "cannon", place::Centre({0, 0}, {side * 540, -120}));
    cannon.SetLocalEuler({0, 0, side * 18});
    theme::Confetti(cannon, 1400);
  }
  return Hidden(confetti);
}

// What the sequence needs of the button row: the group to fade, both controllers and the reminder
// dot.
struct Buttons {
  Ref<CanvasGroup> row;
  Ref<Btn_Controller> home;
  Ref<Btn_Controller> next;
  Ref<Node> dot;
};

Buttons BuildButtons(Node& root, Ref<Panel_Reward> panel) {
  Node& row = AddRow(root, "buttons", place::Centre({kCanvasWidth, 200}, {0, kButtonsY}), {.spacing = 50});
  const Place size = place::Centre({500, 200});
  const auto home = theme::TextButton(row, "Home", {.tone = Tone::Blue, .place = size, .icon = "ui/home"});
  const auto next = theme::TextButton(row, "Next", {.place = size, .icon = "ui/next"});
  home.OnPress(panel, &Panel_Reward::Home);
  next.OnPress(panel, &Panel_Reward::Next);
  const Ref<Node> dot = theme::Badge(*home.face, "!").root;
  PlayRewardClip(*dot, "heartbeat");
  // The handler sits on the row itself, so showing the row is what makes it choose the buttons
  // anew.
  row.Add<PuzzleEndButtonsHandler>({.homeButton = home.root, .nextLevelButton = next.root, .upgradeRedDot = dot});
  return {Hidden(row).Add<CanvasGroup>(), home.controller, next.controller, dot};
}

}  // namespace

Ref<Panel_Reward> BuildRewardPanel(Node& canvas) {
  // Hidden before anything is added, because Panel_Reward::OnEnable needs granted rewards and
  // there are none while building.
  Node& root = Hidden(AddRect(canvas, "level_complete"));
  // Transparent as well, so that switching the root on shows nothing until its alpha is raised.
  root.Add<CanvasGroup>()->alpha = 0;
  const auto panel = root.Add<Panel_Reward>();
  theme::Backdrop(root, theme::kDeepViolet, theme::kNight);
  const auto points = BuildPoints(root);
  // Behind the words and numbers, which it would hide.
  Node& confetti = BuildConfetti(root);
  Node& banner = BuildBanner(root);

  Node& ribbon = Hidden(AddRect(root, "ribbon", place::Centre({1160, 290}, {0, kRibbonY})));
  BuildRibbon(ribbon, "Victory!", theme::type::kHuge);
  PlayRewardClip(ribbon, "ribbon_in");
  // The title ribbon and the Rewards heading share one height, so they should not be up at the
  // same time.
  Node& title = Hidden(AddRect(root, "title", place::Centre({1160, 290}, {0, kTitleY})));
  title.Add<CanvasGroup>();
  const auto titleText = title.Add<TextValueChange>(Refs<Text>{BuildRibbon(title, "", theme::type::kTitle)});
  const auto rewardsText =
      theme::Heading(root, "Rewards", {.size = theme::type::kHuge, .place = place::Centre({900, 190}, {0, kTitleY})});

  const EndLevelCounters counters = BuildCounters(root);
  const auto bar = BuildProgressionBar(root, {0, kBarY});
  const Footer footer = BuildFooter(root, points);
  const auto prompt = BuildTapPrompt(root);
  const Buttons buttons = BuildButtons(root, panel);
  // Added after the counters, the footer and the buttons, so that the fliers pass in front of
  // them.
  const auto fliers = AddRect(root, "fliers")
                          .Add<BackpackFliers>({.screenPoints = points,
                                                .footer = footer.view,
                                                .table = FlierTable(footer, counters),
                                                .tapToClaim = prompt,
                                                .floatingUIObject = BuildFlier});

  // Comes last because it needs every part built above. The panel opens and closes through the
  // sequence, so it must be set before the panel is first shown.
  panel->sequence = root.Add<EndLevelSequence>({
      .screenPoints = points,
      .animationObject = banner,
      .ribbonObject = ribbon,
      .confetti = confetti,
      .counters = counters,
      .rewardsText = Hidden(rewardsText->node()),
      .footer = footer.view,
      .fliers = fliers,
      .progressionRewardBar = bar,
      .levelCompleteText = titleText,
      .buttonsLayout = buttons.row,
      .btn_next = buttons.next,
      .btn_home = buttons.home,
      .taskNotificationDot = buttons.dot,
  });
  return panel;
}

}  // namespace game
