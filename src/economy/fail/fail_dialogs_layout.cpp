/*
 * Builds the dialogs as node trees and joins their panels. Each dialog's widgets come first, then
 * the panel component that holds references to them, then the button wiring, and the root is
 * hidden last. The links between dialogs follow from the order of building: a panel must exist
 * before another can point to it.
 */
#include "economy/fail/fail_dialogs_layout.hpp"

#include <fmt/format.h>

#include "economy/fail/fail_conditions.hpp"
#include "economy/fail/panel_puzzle_quit.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "economy/fail/quit_variants.hpp"
#include "economy/hearts/hearts_layout.hpp"
#include "economy/hearts/panel_buy_hearts.hpp"
#include "economy/reward_clips.hpp"
#include "economy/wallet/resource_type.hpp"
#include "tutorial/tooltips/btn_tooltip_call.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using theme::Tone;

// Limits the pictures only; the text beside them gives the full number.
constexpr int kMostTilesShown = 4;
constexpr float kVariantHeight = 500;
// Shared by both quit variants, so their pictures sit at the same spot.
constexpr Vec2 kPictureAt{0, 90};
const Place kCaptionPlace = place::BottomBand(150);

// Returns the pictures inside the tiles, which the panel fills at each opening. The panel hides a
// tile through its picture's parent, so each picture must stay a direct child of its tile.
Refs<Image> BuildTileRow(Node& body, int count) {
  Node& row = AddRow(theme::Well(body, place::Wide(330)), "tiles", place::Fill(), {.spacing = 24});
  Refs<Image> pictures;
  for (int i = 0; i < count; ++i) {
    Node& tile = theme::Slab(row, place::Centre({190, 206}), Tone::Cream, 36)->node();
    pictures.push_back(AddImage(tile, "picture", place::Centre({144, 144}, {0, 9}), {}));
  }
  return pictures;
}

Ref<Panel_TableIsFull> BuildTableIsFull(Node& canvas) {
  // The row and the text both come from this one reading, taken when the dialog is built.
  const int tiles = Panel_TableIsFull::TilesToMove();
  const auto dialog = theme::Dialog(canvas, {.name = "table_is_full", .title = "Out of space!", .tone = Tone::Red});
  // The clip runs on the title's parent, so whatever else hangs there moves along.
  PlayRewardClip(*dialog.title->node().parent(), "bob");
  // Moving 6 tiles shows 4 pictures, and moving 0 still shows 1.
  const Refs<Image> pictures = BuildTileRow(*dialog.body, std::clamp(tiles, 1, kMostTilesShown));
  theme::Paragraph(*dialog.body,
                   fmt::format("Move {} {} off the belt\nand keep playing", tiles, tiles == 1 ? "tile" : "tiles"));
  const auto playOn =
      theme::PriceButton(*dialog.footer, "Play on", ResourceType::Coin, {.place = place::Centre({720, 190})});

  // The panel gets the price label because the cost depends on past failures and is written anew
  // at each opening.
  const auto panel = dialog.root->Add<Panel_TableIsFull>({.btn_continue_cost = playOn.price, .tilePictures = pictures});
  panel->closeable = true;
  panel->animation_target = dialog.parts;
  const auto tip = playOn.root->Add<Btn_Tooltip_Call>(TooltipType::CONTINUE_NO_COINS);
  // The guard only tests the funds; Continue takes the coins.
  playOn.Guard<Condition_EnoughMoney>(0, panel, tip).OnPress(panel, &Panel_TableIsFull::Continue);
  // The close button counts as giving up, so it leads to the quit dialog and not back to a full
  // belt.
  dialog.close.OnPress(panel, &Panel_TableIsFull::GiveUp);
  dialog.root->SetActive(false);
  return panel;
}

// The button group is passed in because it lies in the dialog's footer, outside this variant, and
// serves both variants.
Node& BuildLoseLife(Node& stage, Ref<CanvasGroup> buttons) {
  Node& variant = AddRect(stage, "lose_life");
  const auto container = theme::RoundBox(variant, place::Centre({620, 290}, kPictureAt), theme::kSand, 110);
  // The heart spans x from -240 to 0 and the number from 50 to 270, both within the box's 310 to
  // either side.
  const auto icon = theme::Icon(variant, "rewards/heart", place::Centre({240, 240}, kPictureAt + Vec2(-120, 0)));
  Node& heartbreak = AddRect(icon->node(), "heartbreak");
  // Both halves share one pivot, low at the middle, so a rotation swings them about the same
  // point.
  AddImage(heartbreak, "left", place::Fill().Pivot({0.5f, 0.1f}), Picture("rewards/heart_left"));
  AddImage(heartbreak, "right", place::Fill().Pivot({0.5f, 0.1f}), Picture("rewards/heart_right"));
  PlayRewardClip(heartbreak, "heartbreak");
  // The heading and caption are built empty, and the component receives references to both.
  variant.Add<Panel_PuzzleQuit_LoseLife>({
      .container = container,
      .icon = icon,
      .heartbreak = heartbreak,
      .text = theme::Heading(
          variant, "", {.size = theme::type::kHuge, .place = place::Centre({220, 200}, kPictureAt + Vec2(160, 0))}),
      .caption = theme::Label(variant, "", {.place = kCaptionPlace}),
      .buttons = buttons,
  });
  // Stays off until the quit panel's OnEnable chooses a variant.
  variant.SetActive(false);
  return variant;
}

Node& BuildSaveLife(Node& stage, Ref<CanvasGroup> buttons) {
  Node& variant = AddRect(stage, "save_life");
  Node& particles = AddRect(variant, "particles", place::Centre({520, 520}, kPictureAt));
  theme::Glow(particles, place::Fill(), theme::kGold);
  theme::Sparkle(particles, 240, theme::kGold);
  Node& icon = theme::Icon(variant, "rewards/shield", place::Centre({320, 320}, kPictureAt))->node();
  // The small heart is a child of the shield, so the canvas group added to the shield below covers
  // both.
  PlayRewardClip(theme::Icon(icon, "rewards/heart", place::Centre({150, 150}, {0, 10}))->node(), "heartbeat");
  variant.Add<Panel_PuzzleQuit_PerkSaveLife>({
      .icon = icon.Add<CanvasGroup>(),
      .particles = particles,
      .text = theme::Label(variant, "Your perk saves your heart,\nbut the level starts over", {.place = kCaptionPlace}),
      .buttons = buttons,
  });
  variant.SetActive(false);
  return variant;
}

// Needs the finished refill panel, since the restart guard keeps a reference to it.
Ref<Panel_PuzzleQuit> BuildPuzzleQuit(Node& canvas, Ref<Panel_BuyHearts> buyHearts) {
  const auto dialog = theme::Dialog(canvas, {.name = "puzzle_quit", .title = "Give up?", .tone = Tone::Red});
  // The two variants lie on top of each other here, as only one is active at a time.
  Node& stage = AddRect(*dialog.body, "variants", place::Wide(kVariantHeight));
  Node& row = AddRow(*dialog.footer, "decisions", place::Wide(170), {.spacing = 30});
  // Two buttons of 435 and the gap of 30 fill a width of 900.
  const Place half = place::Centre({435, 170});
  const auto exit = theme::TextButton(row, "Exit", {.tone = Tone::Red, .place = half, .icon = "ui/exit"});
  const auto restart = theme::TextButton(row, "Restart", {.tone = Tone::Blue, .place = half, .icon = "ui/restart"});
  const auto buttons = row.Add<CanvasGroup>();

  // The exit button is handed over because the panel hides it in the first levels.
  const auto panel = dialog.root->Add<Panel_PuzzleQuit>(
      {.loseLife = BuildLoseLife(stage, buttons), .saveLife = BuildSaveLife(stage, buttons), .btnExit = exit.root});
  panel->closeable = true;
  panel->animation_target = dialog.parts;
  exit.OnPress(panel, &Panel_PuzzleQuit::Exit);
  restart.Guard<Condition_RestartHasEnoughHearts>(0, panel, buyHearts).OnPress(panel, &Panel_PuzzleQuit::Restart);
  // Dismiss, unlike a bare Close, also uses up the decision, so a press on another button while
  // closing is ignored.
  dialog.close.OnPress(panel, &Panel_PuzzleQuit::Dismiss);
  dialog.root->SetActive(false);
  return panel;
}

}  // namespace

FailDialogs BuildFailDialogs(Node& canvas) {
  // The quit link stays empty here until the refill panel exists.
  FailDialogs dialogs{.tableIsFull = BuildTableIsFull(canvas), .buyHearts = BuildBuyHeartsInLevel(canvas)};
  dialogs.quit = BuildPuzzleQuit(canvas, dialogs.buyHearts);
  // GiveUp dereferences this link, so it must be set before the belt-full dialog is used.
  dialogs.tableIsFull->_panel_puzzleQuit = dialogs.quit;
  return dialogs;
}

}  // namespace game
