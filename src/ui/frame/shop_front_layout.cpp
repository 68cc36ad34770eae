/*
 * Lays out the shop front, the logo and the loading screen. The moving parts are placed with the
 * pivots that `ShopFront` tweens between, so a front can be built closed or open and still move
 * correctly from there. `BuildLoadingScreen` puts an open front on the same canvas as its logo and
 * bar, and hands them to `LoadingTransitionView`, which closes the doors when loading is done.
 */
#include "core/boot/display_game_version.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "ui/frame/loading_transition_view.hpp"
#include "ui/frame/progress_bar.hpp"
#include "ui/frame/shop_front.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using theme::Tone;

constexpr Vec2 kLogoSize{960, 520};
// How far below the top of the screen the logo's sheet hangs on its ropes.
constexpr float kLogoDrop = 520;
constexpr float kAwningHeight = 430;

Node& BuildDoor(Node& canvas, bool isRight, bool closed) {
  const ShopFront::Pivots pivots = isRight ? ShopFront::kRightDoorPivot : ShopFront::kLeftDoorPivot;
  Place leaf = place::Tall(kCanvasWidth / 2);
  // The pivot alone moves the door. At 0 the right door's left edge lies on the anchor, and at -1
  // it lies one door width, half a canvas, further right. The left door mirrors this with 1 and 2.
  leaf.pivot.x = closed ? pivots.closed : pivots.open;
  const theme::ToneColors paint = theme::ColorsOf(Tone::Violet);
  const Ref<Image> wood = AddImage(canvas, isRight ? "right_door" : "left_door", leaf, {}, paint.main);
  wood->bottomColor = Lerp(paint.main, paint.lip, 0.5f);
  Node& door = wood->node();

  // The side on which the two doors touch: the left one of the right door, the right one of the
  // left door.
  const float meetingEdge = isRight ? 0 : 1;
  AddImage(door, "edge", {{meetingEdge, 0}, {meetingEdge, 1}, {meetingEdge, 0.5f}, {0, 0}, {8, 0}}, {}, paint.lip);
  Node& window = theme::RoundBox(door, {{0.12f, 0.3f}, {0.88f, 0.92f}}, theme::kCream, 64)->node();
  theme::Icon(window, "front/glass", place::Fill(Insets::All(20)))->mode = Image::Mode::Stretch;
  Node& panel = theme::RoundBox(door, {{0.12f, 0.05f}, {0.88f, 0.25f}}, paint.lip)->node();
  theme::Slab(panel, place::Fill(Insets::All(28)), Tone::Violet, 30)->gloss = 0;
  // The handle sits 0.075 of the width from the meeting edge on either door.
  theme::Slab(door, place::On({isRight ? 0.075f : 0.925f, 0.36f}, {46, 300}), Tone::Gold)->lip = 10;
  return door;
}

// Hangs from a nail on the right door's glass.
Node& BuildOpenSign(Node& door) {
  // With its pivot at the top, the sign swings about its nail when `ShopFront` rotates it.
  Node& sign = AddRect(door, "open_sign", place::On({0.52f, 0.4f}, {340, 260}).Pivot(anchor::kTop));
  theme::Icon(sign, "front/open_sign", place::TopBand(120));
  Node& board = theme::Slab(sign, place::BottomBand(160), Tone::Green, 36)->node();
  theme::Heading(board, "OPEN", {theme::type::kHeading, place::Fill({.bottom = theme::Plate::kLip})});
  return sign;
}

Node& Hanging(Node& canvas, std::string name, float height, bool closed) {
  Place band = place::TopBand(height).Pivot(anchor::kTop);
  // At pivot 1 the band hangs down from the top of the screen; at 0 its bottom edge lies on that
  // line, so the whole band is above the screen.
  band.pivot.y = closed ? ShopFront::kHangingPivot.closed : ShopFront::kHangingPivot.open;
  return AddRect(canvas, std::move(name), band);
}

}  // namespace

Node& BuildLogo(Node& parent, const Vec2& anchor, Vec2 offset) {
  Node& logo = theme::Sheet(parent, place::On(anchor, kLogoSize, offset), Tone::Gold);
  theme::Heading(logo, "Tilebelt", {.size = 200, .place = place::TopBand(250, 36), .color = theme::kYellow});
  Node& belt = theme::RoundBox(logo, place::Inside(anchor::kBottom, {500, 168}, {0, 74}), theme::kInk, 40)->node();
  Node& tiles = AddRow(belt, "tiles", place::Fill(), {.spacing = 18});
  for (const char* picture : {"front/strawberry", "front/avocado", "front/doughnut"}) {
    const Ref<theme::Plate> tile = theme::Slab(tiles, place::Centre({138, 140}), Tone::Cream, 28);
    tile->gloss = 0;
    tile->lip = 14;
    // Raised by 7, half of the tile's lip of 14, to centre the picture on the face above the lip.
    theme::Icon(tile->node(), picture, place::Centre(Vec2(104), {0, 7}));
  }
  return logo;
}

ShopFront BuildShopFront(Node& canvas, bool closed) {
  constexpr float kShadowRoom = 50;
  ShopFront front;
  front.rayblock = theme::TouchBlocker(canvas);
  // A front that starts open must let touches through, while a closed one holds them back until
  // `Open` has lifted the roof.
  front.rayblock->SetActive(closed);
  front.leftDoor = BuildDoor(canvas, false, closed);
  front.rightDoor = BuildDoor(canvas, true, closed);
  front.openSign = BuildOpenSign(*front.rightDoor);
  front.letterSlot = theme::RoundBox(*front.leftDoor, place::On({0.5f, 0.275f}, {460, 48}), theme::kInk)->node();

  // The height is 520 + 520 + 50 = 1090, which covers ropes, sheet and shadow. It must cover them
  // all, because opening lifts the band by just its own height and anything hanging lower would
  // stay in view.
  front.logo = Hanging(canvas, "logo", kLogoDrop + kLogoSize.y + kShadowRoom, closed);
  for (const float side : {-1.0f, 1.0f}) {
    // Each rope is 540 long with its middle at -270, so it runs from the top edge down to -540, 20
    // past the top of the sheet, and leaves no gap there.
    AddImage(*front.logo, "rope", place::On(anchor::kTop, {14, kLogoDrop + 20}, {side * 330, -kLogoDrop / 2 - 10}), {},
             theme::kInk);
  }
  // The sheet's middle lies at -520 - 260 = -780, so it spans -520 to -1040.
  BuildLogo(*front.logo, anchor::kTop, {0, -kLogoDrop - kLogoSize.y / 2});
  front.roof = Hanging(canvas, "roof", kAwningHeight, closed);
  theme::Icon(*front.roof, "front/awning", place::Fill())->mode = Image::Mode::Stretch;
  return front;
}

Ref<LoadingTransitionView> BuildLoadingScreen() {
  Node& canvas = AddCanvas(SceneRoot(), "loading_screen", order::kCurtain);
  const theme::ToneColors sky = theme::ColorsOf(Tone::Blue);
  theme::Backdrop(canvas, sky.light, sky.main);
  constexpr Vec2 kLogoSpot{0.5f, 0.6f};
  theme::Sparkle(theme::Glow(canvas, place::On(kLogoSpot, Vec2(1600)), kWhite.WithAlpha(0.6f))->node(), 620)
      ->recipe.size = {50, 110};
  BuildLogo(canvas, kLogoSpot, {0, 0});

  const theme::BarView bar = theme::Bar(canvas, place::On({0.5f, 0.22f}, {820, 84}), Tone::Gold);
  // As a child of the bar, this heading disappears with it when `PlayCloseAnimation` hides
  // `_image`.
  theme::Heading(*bar.root, "Loading...", {theme::type::kBody, place::TopBand(80, -100)});
  const Ref<Text> version = theme::Heading(canvas, "", {theme::type::kTiny, place::BottomBand(60, theme::kMargin)});
  version->node().Add<DisplayGameVersion>(version);

  // Built open, so that the bar and the logo can be seen until loading completes.
  return canvas.Add<LoadingTransitionView>({.front = BuildShopFront(canvas, false),
                                            ._image = bar.root,
                                            ._progressBar = bar.root->Add<ProgressBar>(bar.fill)});
}

}  // namespace game
