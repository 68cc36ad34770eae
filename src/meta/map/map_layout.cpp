/*
 * Builds the map page, a scroll view over a column of cards, and the cards themselves. Every card
 * gets both a reached and a locked look, with their parts stored in its Map_Object_Holder. Names
 * and pictures stay empty here; Map_Visual_Controller fills them in and chooses which look is
 * shown. Islands change sides from card to card, with the sheet opposite the island and a trail
 * leading up to the next one.
 */
#include "engine/widgets/scroll_view.hpp"
#include "meta/layouts.hpp"
#include "meta/map/map_visual_controller.hpp"
#include "meta/progress_meter.hpp"
#include "ui/theme/theme.hpp"

namespace game {

namespace {

using theme::Tone;

constexpr float kIslandSize = 620;
constexpr float kIslandOffset = 280;
constexpr Vec2 kSheetSize{540, 440};
constexpr float kSheetOffset = 310;

// Stepping stones up to the next island, which lies on the other side.
void AddTrail(Node& card, float side) {
  constexpr int kStones = 9;
  for (int i = 0; i < kStones; ++i) {
    // The half step centres the stones in nine equal parts: t runs from about 0.06 to 0.94, so
    // none lands on either end of the trail.
    const float t = (static_cast<float>(i) + 0.5f) / kStones;
    // Smoothstep, which is flat at both ends, so the trail sets off and arrives nearly upright and
    // crosses over in the middle. The fifth stone has t = 0.5 and across = 0.5, which puts it at x
    // = 0 and y = 315.
    const float across = t * t * (3 - 2 * t);
    // The last stone is about 426 above the card's centre, past the upper edge at 360, so the
    // trail reaches into the card above.
    const Vec2 at{side * kIslandOffset * (1 - 2 * across), Lerp(190.0f, 440.0f, t)};
    theme::RoundBox(card, place::Centre({34, 34}, at), kWhite.WithAlpha(0.7f), 17);
  }
}

Ref<Text> AddName(Node& sheet, Tone tone) {
  return theme::Ribbon(sheet, "", tone, place::On(anchor::kTop, {kSheetSize.x - 40, 130}, {0, -6}));
}

void AddReachedLook(Map_Object_Holder& card, const Place& island, float side) {
  Node& holder = AddRect(card.node(), "reached");
  card.availabeHolder = holder;
  card.targetImage = AddImage(holder, "island", island, {});
  Node& sheet = theme::Sheet(holder, place::Centre(kSheetSize, {-side * kSheetOffset, -30}));
  card.locationNameText = AddName(sheet, Tone::Blue);

  card.upgradesProgresSlider = BuildProgressMeter(sheet, place::Centre({270, 70}, {-88, 80}));
  theme::Icon(sheet, "ui/star", place::Centre({84, 84}, {104, 84}));
  card.starCountText = theme::Label(sheet, "0", {.place = place::Centre({84, 80}, {190, 80})});

  // The button and the "You are here" mark share this place. ShowWayThere never has both on at
  // once.
  const Place foot = place::Inside(anchor::kBottom, {440, 150}, {0, 70});
  const auto button =
      theme::TextButton(sheet, "CUSTOMIZE", {.place = foot, .textSize = 60, .behaviour = theme::Behaviour::General});
  card.mapButton = button.general;
  card.mapButtonText = button.label;

  card.hereMark = theme::Well(sheet, foot);
  theme::Icon(*card.hereMark, "meta/pin", place::Inside(anchor::kLeft, {90, 90}, {18, 0}));
  theme::Label(*card.hereMark, "You are here", {.size = theme::type::kSmall, .place = place::Fill({110, 0, 20, 0})});
}

// The island has the same place as in the reached look, so unlocking does not move it. The sheet
// is lower, 290 against 440, as it carries no meter, stars or button.
void AddLockedLook(Map_Object_Holder& card, const Place& island, float side) {
  Node& holder = AddRect(card.node(), "locked");
  card.lockedHolder = holder;
  card.lockedImage = AddImage(holder, "island", island, {});
  Node& sheet = theme::Sheet(holder, place::Centre({kSheetSize.x, 290}, {-side * kSheetOffset, -30}), Tone::Grey);
  card.locationNameTextLocked = AddName(sheet, Tone::Grey);
  theme::Icon(sheet, "ui/lock", place::Centre({130, 130}, {0, -14}));
}

}  // namespace

Ref<Map_Object_Holder> BuildMapCard(Node& content, int index, bool isLast) {
  Node& root = AddRect(content, "card", place::Wide(Map_Visual_Controller::ContentSize));
  const auto card = root.Add<Map_Object_Holder>();
  // Index 0 gives -1: the island lies 280 to the left and its sheet 310 to the right. Index 1
  // mirrors this.
  const float side = index % 2 == 0 ? -1 : 1;
  const Place island = place::Centre(Vec2(kIslandSize), {side * kIslandOffset, 0});
  // The last location has no next island to lead to.
  if (!isLast) AddTrail(root, side);
  AddReachedLook(*card, island, side);
  AddLockedLook(*card, island, side);
  return card;
}

Ref<Map_Visual_Controller> BuildMapPage(Node& page) {
  theme::Backdrop(page, theme::ColorsOf(Tone::Blue).light, theme::kBlue);
  // Stopping 20 units short of the footer's height lets the map run a little way under the
  // footer's edge.
  Node& view = AddRect(page, "map", place::Fill({.bottom = kHomeFooterHeight - 20}));
  Place hanging = place::TopBand(0);
  // With the pivot at the top, the column grows downwards from there as cards are added.
  hanging.pivot = anchor::kTop;
  // The column is the cards and nothing else, 720 units a card; each island keeps its own margin inside its card.
  Node& content = AddColumn(view, "cards", hanging, {.fit = true});
  return view.Add<Map_Visual_Controller>(view.Add<ScrollView>({.content = RectOf(content)}));
}

}  // namespace game
