/*
 * Builds the backpack button with its lock, use badge, reminder bubbles and perk sheet, and
 * separately the bag and arc of perks for the reward view. BuildBackpack makes the visual parts
 * first and hands them to the controller, then adds the bubbles and sheet, which need a reference
 * to it. Presses are bound here to the controller, the sheet's list and its rows. Parts that
 * belong to one state, such as the lock, the light and the badge, start inactive until that state
 * comes.
 */
#include "perks/backpack/backpack_layout.hpp"

#include <cmath>
#include <fmt/format.h>

#include "audio/sound_players.hpp"
#include "audio/the.hpp"
#include "board/hints/board_conditions.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/widgets/pointer.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/backpack/backpack_reward_view.hpp"
#include "perks/backpack/panel_backpack.hpp"
#include "perks/backpack/perk_element.hpp"
#include "perks/backpack/perks_controller.hpp"
#include "perks/bar/booster_conditions.hpp"
#include "perks/cards/perk_card_layout.hpp"
#include "perks/reminders/backpack_reminders_view.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using namespace theme;

constexpr char kClosed[] = "perks/backpack/closed";
constexpr char kOpen[] = "perks/backpack/open";
constexpr int kRows = 5;
constexpr Vec2 kBubbleSize{124, 144};

// The still, swinging and locked bags share this place, so swapping one for another doesn't make
// the bag jump.
Place BagPlace() { return place::Centre({170, 170}, {0, 22}); }

Ref<ClipPlayer> AddClips(Node& node) { return node.Add<ClipPlayer>(LoadClips("backpack")); }

void GuardOpening(const ButtonView& button) {
  // The main button and the reminder bubbles take the same guards, so a change here affects both.
  button.Guard<Condition_Backpack>(1).Guard<Condition_NoRecentlyAddedTilesToBelt>();
}

Ref<ClipPlayer> AddSwingingBag(Node& parent) {
  Node& root = AddRect(parent, "swing", BagPlace());
  // The bottom pivot makes any turn or stretch of the bag work from its base.
  Node& bag = AddRect(root, "bag", place::Fill().Pivot(anchor::kBottom));
  AddImage(bag, "closed", place::Fill(), Picture(kClosed));
  AddImage(bag, "open", place::Fill(), Picture(kOpen));
  root.SetActive(false);
  return AddClips(root);
}

// The lock is a button of its own because freezing disables the backpack's pointer target. It sits
// beside the graphics, not inside them, since those are hidden while it shows.
Ref<ClipPlayer> AddLock(Node& parent) {
  const ButtonView locked = BareButton(parent, "backpack_lock", place::Fill());
  Slab(*locked.face, place::Fill(), Tone::Grey);
  AddImage(*locked.face, "bag", BagPlace(), Picture(kClosed), Color::Grey(0.6f));
  AddImage(*locked.face, "lock", place::Centre({140, 140}, {0, 8}), Picture("perks/backpack/lock"));
  const auto clips = AddClips(*locked.root);
  const auto click = locked.root->Add<Sound_Button>();
  click->customSound = true;
  click->customSfx = &The::Sounds().perkLockClick;
  locked.OnPress([clips] {
    // A press during any lock clip is ignored, so rattling can't cut off the locking or unlocking
    // motion.
    if (!clips->IsPlaying()) clips->Play("Lock_Rattle");
  });
  locked.root->SetActive(false);
  return clips;
}

Node& BuildAcceptEffect(Node& parent) {
  const auto burst = SparkleBurst(parent, 240);
  // The controller creates one burst for each perk that arrives; without this the finished ones
  // would pile up on the button.
  burst->recipe.destroyWhenDone = true;
  return burst->node();
}

Node& BuildBubble(Node& parent) {
  const ButtonView button = BareButton(parent, "perk_reminder", place::Centre(kBubbleSize));
  AddImage(*button.face, "bubble", place::Fill(), Picture("perks/backpack/bubble"));
  // The icon starts without a picture and is handed to the view that also takes the press.
  const auto icon = AddImage(*button.face, "icon", place::Centre({74, 74}, {0, 11}), {});
  GuardOpening(button);
  button.OnPress(button.root->Add<BackpackReminderView>(icon), &BackpackReminderView::OnButtonClick);
  return *button.root;
}

// Up to three bubbles huddle on the button's top edge, low enough to leave the belt's slots in view.
Rect& AddBubbles(Ref<BackpackController> backpack) {
  // Three bubbles of 124 with two overlaps of 16 take 340, which fits the 372 reserved here.
  const Place where = place::On(anchor::kTop, {3 * kBubbleSize.x, kBubbleSize.y}, {-10, 44});
  Node& row = AddRow(backpack->node(), "reminders", where, {.spacing = -16});
  row.Add<BackpackRemindersView>(BuildBubble, backpack);
  // The sheet needs this rectangle for its list of inside areas.
  return RectOf(row);
}

Ref<PerkElement> AddPerkRow(Node& list, int index) {
  const ButtonView whole = BareButton(list, fmt::format("perk_row_{}", index), place::Wide(kPerkBoxSize.y + 32));
  Node& well = Well(*whole.face, place::Fill());
  const Place action = place::Inside(anchor::kRight, {250, kTouchSize}, {20, 0});
  // The state labels and the Use button occupy the same place, so showing more than one at a time
  // would overlap them.
  const auto state = [&](std::string text, Color color) -> Node& {
    return Heading(well, std::move(text), {.size = type::kBody, .place = action, .color = color})->node();
  };

  const auto row = whole.root->Add<PerkElement>();
  // The whole row and its Use button both run Execute, so a press on either has the same effect.
  row->_clickEventTrigger = whole.OnPress(row, &PerkElement::Execute).root->Get<PointerTarget>();
  row->_perkBox = BuildPerkBox(well, place::Inside(anchor::kLeft, kPerkBoxSize, {16, 0}));
  // The inset of 290 clears the action's width of 250 and its margin of 20, leaving a gap of 20.
  row->_description = Label(well, "", {.size = 50, .place = place::Fill({236, 16, 290, 16}), .align = Align::Start});
  row->_txt_Active = state("Active", ColorsOf(Tone::Green).light);
  row->_txt_Inactive = state("Ended", kSand);
  row->_txt_Used = state("Used", kSand);
  const ButtonView use = TextButton(well, "Use", {.name = fmt::format("use_perk_{}", index), .place = action});
  row->_btn_Use = use.OnPress(row, &PerkElement::Execute).root;
  return row;
}

Ref<Panel_Backpack> AddSheet(Node& panels, Ref<BackpackController> backpack, Rect& bubbles) {
  const DialogView dialog =
      Dialog(panels, {.name = "backpack_panel", .title = "Backpack", .tone = Tone::Gold, .width = 1120});
  dialog.root->SetActive(false);
  const auto panel = dialog.root->Add<Panel_Backpack>();
  panel->closeable = true;
  panel->_controller_backpack = backpack;
  const auto list = dialog.root->Add<PerksController>();
  dialog.close.OnPress(list, &PerksController::Close);
  list->backpack = backpack;
  list->emptyNotice = Paragraph(*dialog.body, "The perks you pick in this level are kept here")->node();
  // The button and bubbles count as inside along with the frame. A press on the button already
  // toggles the backpack, so it shouldn't also pass for a touch outside.
  list->inside = {RectOf(*dialog.frame), RectOf(backpack->node()), bubbles};
  // The number of rows is fixed when the sheet is built, and their names run from perk_row_0 to
  // perk_row_4.
  for (int index = 0; index < kRows; ++index) list->perks.push_back(AddPerkRow(*dialog.body, index));
  return panel;
}

}  // namespace

Ref<BackpackController> BuildBackpack(Node& row, const Place& where, Node& panels) {
  const ButtonView button = BareButton(row, "backpack", where);
  Node& graphics = AddRect(*button.face, "graphics");
  Slab(graphics, place::Fill(), Tone::Gold);
  Node& light = Glow(graphics, place::Centre({380, 380}, {0, 40}), kWhite)->node();
  light.SetActive(false);
  const auto image = AddImage(graphics, "bag", BagPlace(), Picture(kClosed));
  const auto swing = AddSwingingBag(graphics);
  const auto title = Heading(graphics, "Perks", {.size = type::kSmall, .place = place::BottomBand(60, 4)});
  const BadgeView uses = Badge(graphics, "");
  // Hidden until RefreshCounter finds at least one use.
  uses.root->SetActive(false);
  const auto insert = SparkleBurst(graphics, 150, kWhite);
  // The burst waits for Insert to play it. The graphics are switched off and on by locking, and
  // each return would otherwise set it off.
  insert->recipe.playOnEnable = false;

  const auto backpack = button.root->Add<BackpackController>({
      .graphicCanvas = button.root->Add<Canvas>(BackpackController::kOrder),
      .graphics = graphics,
      .freeze = AddLock(*button.root),
      .img_enabledState = image,
      .backpack_animation = swing,
      .backpack_open = Picture(kOpen),
      .backpack_close = Picture(kClosed),
      .light = light,
      .particleSystem_insert = insert,
      .acceptEffect = BuildAcceptEffect,
      .element_charges = uses.root,
      .counter = uses.count,
      .title = title,
  });
  GuardOpening(button);
  button.OnPress(backpack, &BackpackController::Toggle);
  // The bubbles are built before the sheet because they are its argument, and the controller needs
  // its panel before it can open.
  backpack->_panel = AddSheet(panels, backpack, AddBubbles(backpack));
  return backpack;
}

Ref<BackpackRewardView> BuildBackpackRewardView(Node& source) {
  constexpr std::array kContents{"ui/gem", "perks/icons/undo", "perks/icons/slot_stage", "perks/icons/shuffle",
                                 "ui/coin"};
  constexpr float kArcRadius = 620;
  constexpr float kArcStep = 0.62f;

  Node& sparkles = Sparkle(source, 380)->node();
  sparkles.SetActive(false);
  Node& arc = AddRect(source, "contents", place::Centre({0, 0}));
  Refs<Node> images;
  // Centres the arc whatever the number of pictures: five give angles of -1.24, -0.62, 0, 0.62 and
  // 1.24 radians, and a sixth would move the start to -1.55.
  float angle = -kArcStep * (kContents.size() - 1) / 2;
  for (const char* picture : kContents) {
    // Sine goes to x and cosine to y, so angle 0 points straight up. The middle perk lands at (0,
    // 620) and the first near (-586, 201).
    const Vec2 spot = kArcRadius * Vec2(std::sin(angle), std::cos(angle));
    Node& box = AddImage(arc, "perk", place::Centre({270, 284}, spot), Picture("perks/cards/box_positive"))->node();
    Icon(box, picture, place::Centre({200, 200}, {0, 10}));
    images.emplace_back(box);
    angle += kArcStep;
  }
  Node& graphic = AddRect(source, "backpack", place::Centre({560, 560}));
  AddImage(graphic, "bag", place::Fill(), Picture(kClosed));
  return source.Add<BackpackRewardView>({.graphicObject = graphic,
                                         .graphicObjectAnimation = AddClips(graphic),
                                         .graphicParticles = sparkles,
                                         .imagesParent = arc,
                                         .images = images});
}

}  // namespace game
