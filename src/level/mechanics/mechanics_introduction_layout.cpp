/*
 * Builds the panel that introduces a new tile mechanic, drawing its pictures from the board's own
 * sprites. Tile makes a plain tile, helpers such as Secret and Hatch dress it, and Sketch wraps
 * the drawing in a Template that runs when the panel instantiates it. BuildMechanicsIntroduction
 * lays out the animated elements on a hidden root, hands them to the view and gives the panel two
 * empty spots for Show to fill.
 */
#include "engine/widgets/pointer.hpp"
#include "level/mechanics/puzzle_mechanics_introduction_panel.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

// Tiles are drawn in the units of the board's pictures.
constexpr Vec2 kFaceSize{256, 256};
constexpr Vec2 kSideSize{256, 288};
constexpr float kItemSize = 176;
// Distance of a tile from the centre: two centres lie 460 apart, which leaves 204 between the
// 256-wide faces for the 110-wide arrow.
constexpr float kApart = 230;

constexpr std::string_view kBerry = "10";
constexpr std::string_view kClover = "12";
constexpr std::string_view kGrapes = "4";

// Sizes a part from its own picture, so that it keeps its proportions, and returns its node so
// that the caller can restack or mirror it.
Node& Dress(Node& tile, std::string_view picture, Vec2 offset = {0, 0}, float scale = 1) {
  const std::string name = "board/mods/" + std::string(picture);
  return theme::Icon(tile, name, place::Centre(Picture(name).size() * scale, offset))->node();
}

Node& Tile(Node& parent, std::string_view item, float x = 0) {
  Node& tile = AddRect(parent, "tile", place::Centre(kFaceSize, {x, 0}));
  // Being 32 taller and 16 lower, the side lines up with the face at the top (-16 + 144 = 128) and
  // shows only below it (-16 - 144 = -160).
  theme::Icon(tile, "board/tile/side", place::Centre(kSideSize, {0, -16}));
  theme::Icon(tile, "board/tile/face", place::Centre(kFaceSize));
  theme::Icon(tile, "board/items/" + std::string(item), place::Centre(Vec2(kItemSize), {0, 6}));
  return tile;
}

Node& Secret(Node& tile) {
  Dress(tile, "secret_cover");
  Dress(tile, "question_mark", {0, 6}, 0.9f);
  return tile;
}

Node& Roped(Node& tile) {
  Dress(tile, "knot_red", {0, -56});
  return tile;
}

Node& Hatch(Node& tile, bool closed) {
  if (closed) {
    Dress(tile, "door_left", {-53, 6}, 1.06f);
    Dress(tile, "door_right", {53, 6}, 1.06f);
  }
  Dress(tile, "hatch_frame");
  return tile;
}

Node& Mouse(Node& tile) {
  // The ears go behind everything the tile already has, so only what sticks out past its edge
  // shows.
  for (const float side : {-1.0f, 1.0f}) Dress(tile, "ear_blue", {side * 92, 126}).MoveToFirst();
  Dress(tile, "mouse_blue");
  // The picture is that of the left whiskers; a scale of -1 mirrors it for the right.
  for (const float side : {-1.0f, 1.0f}) Dress(tile, "whiskers", {side * 124, -56}).SetLocalScale({-side, 1, 1});
  return tile;
}

Node& Joker(Node& tile, bool counting) {
  if (counting) Dress(tile, "joker_curtain", {0, 6});
  Dress(tile, "joker_frame");
  Dress(tile, "joker_hat", {0, 156}, 0.85f);
  if (counting)
    theme::Heading(Dress(tile, "joker_badge", {0, 0}, 0.9f), "3",
                   {.size = theme::type::kTitle, .place = place::Fill()});
  return tile;
}

void Arrow(Node& parent, std::string_view picture = "ui/next", float y = 0) {
  theme::Icon(parent, picture, place::Centre({110, 110}, {0, y}));
}

template <class Draw>
Template Sketch(Draw draw) {
  return [draw](Node& parent) -> Node& {
    Node& root = AddRect(parent, "picture");
    draw(root);
    return root;
  };
}

// Show looks an entry up by its mechanic, so a mechanic without one here is logged as an error and
// not introduced.
std::vector<PuzzleMechanicsIntroductionPanel::MechanicIconPair> Introductions() {
  using enum MECHANICS;
  return {
      {MECHANIC_SECRET_TILE, Sketch([](Node& scene) {
         Secret(Tile(scene, kBerry, -kApart));
         Arrow(scene);
         Tile(scene, kBerry, kApart);
       }),
       Sketch([](Node& icon) { Secret(Tile(icon, kBerry)); }), "Secret tile",
       "Its picture is a surprise\nuntil you take it"},
      {MECHANIC_ROPE, Sketch([](Node& scene) {
         // Added before the tiles, so that its ends, which reach their centres, lie hidden beneath
         // them.
         const auto rope = theme::Icon(scene, "board/mods/rope_red", place::Centre({2 * kApart, 40}, {0, -48}));
         rope->mode = Image::Mode::Tiled;
         Roped(Tile(scene, kBerry, -kApart));
         Roped(Tile(scene, kClover, kApart));
       }),
       Sketch([](Node& icon) { Roped(Tile(icon, kBerry)); }), "Rope",
       "Free both tiles, and\nthey go to the belt together"},
      {MECHANIC_CLOSING_TILE, Sketch([](Node& scene) {
         Hatch(Tile(scene, kGrapes, -kApart), true);
         Arrow(scene);
         Hatch(Tile(scene, kGrapes, kApart), false);
       }),
       Sketch([](Node& icon) { Hatch(Tile(icon, kGrapes), true); }), "Hatch tile",
       "It opens and shuts with every move.\nTake it while it is open"},
      {MECHANIC_SWITCHING_TILE, Sketch([](Node& scene) {
         // Set 20 further out, since the whiskers are centred only 4 units inside the tile's edge
         // and reach past it.
         Mouse(Tile(scene, kBerry, -kApart - 20));
         Arrow(scene, "ui/next", 60);
         Arrow(scene, "ui/back", -60);
         Mouse(Tile(scene, kClover, kApart + 20));
       }),
       Sketch([](Node& icon) { Mouse(Tile(icon, kBerry)); }), "Switching tiles",
       "The two swap pictures\nwith every move"},
      {MECHANIC_JOKER_TILE, Sketch([](Node& scene) {
         Joker(Tile(scene, kClover, -kApart), true);
         Arrow(scene);
         Tile(scene, kClover, kApart);
       }),
       Sketch([](Node& icon) { Joker(Tile(icon, kClover), false); }), "Joker tile",
       "On the belt, it waits three moves\nbefore it can match"},
  };
}

// The view fades these elements and reads the canvas group without a check, so each must have one.
Node& Element(Node& parent, std::string name, Vec2 size, float y) {
  Node& element = AddRect(parent, std::move(name), place::Centre(size, {0, y}));
  element.Add<CanvasGroup>();
  return element;
}

}  // namespace

Ref<PuzzleMechanicsIntroductionPanel> BuildMechanicsIntroduction(Node& canvas) {
  Node& root = AddRect(canvas, "mechanics_introduction");
  root.SetActive(false);
  root.Add<Canvas>(order::kDialogs);
  theme::Backdrop(root, theme::kDeepViolet, theme::kNight);

  Node& heading = Element(root, "heading", {1000, 190}, 760);
  theme::Ribbon(heading, "New tile unlocked!", theme::Tone::Gold, place::Fill());

  Node& icon = Element(root, "icon", kFaceSize, 370);
  theme::Glow(icon, place::Centre({760, 760}));
  // Show destroys all children of a spot, so the glow has to stay outside it. The enlargement is
  // on the spot too, because the view animates the icon's own scale from 0 to 1.
  Node& iconSpot = AddRect(icon, "spot");
  iconSpot.SetLocalScale(1.15f);

  Node& picture = Element(root, "picture", {1000, 500}, -290);
  theme::Sheet(picture, place::Fill());
  Node& imageSpot = AddRect(picture, "spot");

  Node& words = Element(root, "words", {1000, 140}, 70);
  const auto name = theme::Heading(words, "", {.size = theme::type::kTitle, .place = place::Fill()});
  // Belongs to the words, so that it appears together with the name, but sits below the picture:
  // 70 - 740 = -670, while the picture ends at -290 - 250 = -540.
  const auto rule =
      theme::Heading(words, "", {.size = theme::type::kBody, .place = place::Centre({1100, 170}, {0, -740})});

  Node& hint = Element(root, "hint", {800, 100}, -900);
  theme::Heading(hint, "Tap to continue", {.size = theme::type::kBody, .place = place::Fill()});

  const auto close = theme::BareButton(root, "close_introduction", place::Fill(), theme::Behaviour::Plain);
  // The fields are all node references, so the compiler won't catch a wrong order here.
  root.Add<PuzzleMechanicsIntroductionPanelView>(
      IPuzzleMechanicsIntroductionPanelVisual{picture, icon, words, heading, hint});
  const auto panel = root.Add<PuzzleMechanicsIntroductionPanel>(
      {.images = Introductions(), .imageSpot = imageSpot, .iconSpot = iconSpot, .name = name, .rule = rule});
  close.OnPress(panel, &PuzzleMechanicsIntroductionPanel::OnCloseButtonClick);
  close.root->Add<TapCondition>([panel] { return panel && panel->IsClosable(); });
  return panel;
}

}  // namespace game
